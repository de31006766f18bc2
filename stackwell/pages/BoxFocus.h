#pragma once

#include <QObject>
#include <functional>

class QLineEdit;

namespace dvn::stackwell {

// The focus rules of a page's text box: its whole text is selected when it gains the focus, and
// `onLeave` runs when the focus moves to another control of the page. Losing the focus because
// another window (a message box, the host) became active is not leaving the box.
class BoxFocus : public QObject {
 public:
  BoxFocus(QLineEdit* box, std::function<void()> onLeave = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* m_box;
  std::function<void()> m_onLeave;
};

}  // namespace dvn::stackwell
