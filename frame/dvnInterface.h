#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "host/api/Handles.h"

class QWidget;

// Helpers around the connection: in-place check, the activation event, messages.
namespace dvn::frame {

bool IsHostInPlace();
// 1 installed, 3 host not available, 2 failure.
std::int16_t InstallActivateEvent();
bool IsActivateEventInstalled();
// 1 done, 3 host not available, 4 no event installed, 2 failure.
std::int16_t RemoveActivateEvent();
std::int16_t DisableActivateEvent();
std::int16_t EnableActivateEvent();
// Keeps the window above other windows, without moving or resizing it.
void MakeTopmost(QWidget* window);
// The program's message box: takes the activation event away while the box is up.
// Buttons are the standard flag values; the answer is 1 OK, 2 Cancel, 6 Yes, 7 No.
std::int16_t ShowMessage(const QString& prompt, int buttons = 0, const QString& title = QString(),
                         const QString& helpFile = QString(), int helpContext = -1);
void SetScreenUpdating(bool on);

// The host's version read at start-up (Stackwell).
double& HostVersion();
// Counts activations before the first beep.
std::int16_t& ActivateBeepCount();

class dvnAppActEvtSink;
// The activation event returned by AddAdvise, and the sink handed to the host with it.
api::EventPtr& ActivateEvent();
std::shared_ptr<dvnAppActEvtSink>& ActivateSink();

}  // namespace dvn::frame
