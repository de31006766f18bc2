#pragma once

#include <QObject>
#include <QString>
#include <memory>

// One running instance per program and user: a well-known name on the session bus, or a per-user
// lock with a local socket where no bus runs.
namespace dvn::frame {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(const QString& name, QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when this is the first instance; it then answers the activation requests of later starts.
  bool claim();
  // Asks the instance holding the name to bring its page to the front; true when it answered.
  bool activateFirst();

 signals:
  // A later start asked this instance to come to the front; it then activates its window.
  void activationRequested();

 private:
  class Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace dvn::frame
