/*
 * Reacts to the host's activation event by bringing the program's own window back to the front. A
 * minimised host is restored first, and that silences the beep for this one event. The beep count
 * lives in the frame's state rather than in the sink, so it outlasts a replaced sink.
 */
#include "frame/dvnAppActEvtSink.h"

#include <QApplication>
#include <QWidget>
#include <exception>

#include "frame/Beep.h"
#include "frame/ProgramTitle.h"
#include "frame/dvnInterface.h"
#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/Constants.h"

namespace dvn::frame {
namespace {

// True when the host's window was minimised and has been restored.
bool restoreMinimisedHost() {
  try {
    const api::ApplicationPtr app = HostApp();
    if (!app || !app->WindowMinimized()) return false;
    app->RestoreWindow();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// A modal page wins over whichever window is active.
QWidget* activeProgramWindow() {
  QWidget* window = QApplication::activeModalWidget();
  return window ? window : QApplication::activeWindow();
}

}  // namespace

void dvnAppActEvtSink::DvnEventProc(std::int16_t eventCode, std::int32_t, std::int32_t) {
  if (eventCode != api::kEventActivated) return;
  const std::int16_t remembered = m_beepDisabled;
  if (restoreMinimisedHost()) m_beepDisabled = -1;
  ActivateProgramWindow();
  if (QWidget* window = activeProgramWindow()) {
    // With a count of 0 the first activation only raises it to 1; later ones beep.
    if (!m_beepDisabled) {
      if (ActivateBeepCount() > 0) {
        Beep();
      } else {
        ++ActivateBeepCount();
      }
    }
    window->activateWindow();
    window->setFocus(Qt::ActiveWindowFocusReason);
  }
  m_beepDisabled = remembered;
}

}  // namespace dvn::frame
