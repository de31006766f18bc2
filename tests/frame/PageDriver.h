#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

class QTimer;
class QWidget;

namespace dvn::frame::testing {

// Plays actions into the modal pages of a wizard run as they open, in order. A page that
// opens out of turn is closed by its close box and noted.
class PageDriver {
 public:
  using Action = std::function<void(QWidget& page)>;
  PageDriver();
  ~PageDriver();
  PageDriver(const PageDriver&) = delete;
  PageDriver& operator=(const PageDriver&) = delete;
  void expect(const QString& pageName, Action action);
  const QStringList& unexpected() const { return m_unexpected; }
  bool done() const { return m_steps.empty(); }

 private:
  void poll();
  struct Step {
    QString page;
    Action action;
  };
  std::deque<Step> m_steps;
  QStringList m_unexpected;
  QTimer* m_timer;
};

}  // namespace dvn::frame::testing
