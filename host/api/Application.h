#pragma once

#include <cstdint>
#include <string>

#include "Handles.h"

namespace dvn::api {

// The host application ("drawvane.application"). Every call may throw HostError.
class Application {
 public:
  virtual ~Application() = default;

  virtual DocumentsPtr Documents() = 0;
  virtual DocumentPtr ActiveDocument() = 0;  // null when no document is open
  virtual WindowPtr ActiveWindow() = 0;      // null when no window is open
  virtual PagePtr ActivePage() = 0;          // null when the active window shows no page

  virtual double Version() = 0;
  virtual bool ScreenUpdating() = 0;
  virtual void SetScreenUpdating(bool on) = 0;
  virtual std::int16_t AlertResponse() = 0;
  virtual void SetAlertResponse(std::int16_t answer) = 0;
  virtual bool EventsEnabled() = 0;
  virtual void SetEventsEnabled(bool on) = 0;
  virtual std::int16_t WindowHandle() = 0;  // never 0
  virtual std::int32_t WindowHandle32() = 0;
  virtual EventListPtr EventList() = 0;

  // Formats a value given as formula text; throws HostError when it cannot be formatted.
  virtual std::string FormatResult(const std::string& value, int unitsIn, int unitsOut,
                                   const std::string& format) = 0;

  // The host's main window, as the activation handler needs it.
  virtual bool WindowMinimized() = 0;
  virtual void RestoreWindow() = 0;
  // Tells the host it was activated: enabled sinks of event 4097 are called.
  virtual void Activate() = 0;
};

}  // namespace dvn::api
