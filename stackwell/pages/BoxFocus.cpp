/*
 * Watches one text box through an event filter, selecting its text on focus and reporting when the
 * user leaves it.
 */
#include "stackwell/pages/BoxFocus.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <utility>

namespace dvn::stackwell {

// The box is the parent, so this object is deleted with it and needs no other owner.
BoxFocus::BoxFocus(QLineEdit* box, std::function<void()> onLeave)
    : QObject(box), m_box(box), m_onLeave(std::move(onLeave)) {
  box->installEventFilter(this);
}

bool BoxFocus::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_box) return false;
  if (event->type() == QEvent::FocusIn) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    m_box->selectAll();
    // A click places the cursor after the focus arrived; select once it has.
    if (reason == Qt::MouseFocusReason) QTimer::singleShot(0, m_box, &QLineEdit::selectAll);
  } else if (event->type() == QEvent::FocusOut && m_onLeave) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) m_onLeave();
  }
  // The event is only observed; the box still handles it itself.
  return false;
}

}  // namespace dvn::stackwell
