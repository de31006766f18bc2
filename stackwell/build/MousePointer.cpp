/*
 * Pushes one arrow onto Qt's stack of override cursors and pops it again; m_arrow keeps the two
 * paired when calls repeat.
 */
#include "stackwell/build/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace dvn::stackwell {

void MousePointer::toArrow() {
  if (m_arrow) return;
  QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
  m_arrow = true;
}

void MousePointer::toDefault() {
  if (!m_arrow) return;
  QGuiApplication::restoreOverrideCursor();
  m_arrow = false;
}

}  // namespace dvn::stackwell
