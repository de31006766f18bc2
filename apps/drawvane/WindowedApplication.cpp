/*
 * Answers from the window while one is set and alive, otherwise from the engine.
 */
#include "apps/drawvane/WindowedApplication.h"

namespace dvn::host {

bool WindowedApplication::WindowMinimized() {
  return m_window ? m_window->isMinimized() : m_engine->WindowMinimized();
}

void WindowedApplication::RestoreWindow() {
  if (!m_window) {
    m_engine->RestoreWindow();
    return;
  }
  // Clears the minimized bit alone, so a maximized window stays maximized.
  m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
  m_window->show();
}

}  // namespace dvn::host
