/*
 * Answers a peer's calls on the application as a whole. bind() enters the methods in the dispatch
 * table under string names; a call then runs its method, which forwards to app(). The active
 * document, window and page are objects that cannot cross the bus, so they go into registry() and
 * the caller gets a 64-bit id to name them by in later calls. Plain values and settings pass
 * straight through, and no state is kept here.
 */
#include "host/bus/service/ApplicationService.h"

#include "host/api/Application.h"

namespace dvn::bus {

void ApplicationService::bind(DispatchTable& table) {
  using S = ApplicationService;
  // The strings are the member names that callers send, so renaming one breaks its callers
  // although the code still compiles.
  table.bind(kApplication, this)
      .add("ActiveDocument", &S::ActiveDocument)
      .add("ActiveWindow", &S::ActiveWindow)
      .add("ActivePage", &S::ActivePage)
      .add("Version", &S::Version)
      .add("ScreenUpdating", &S::ScreenUpdating)
      .add("SetScreenUpdating", &S::SetScreenUpdating)
      .add("AlertResponse", &S::AlertResponse)
      .add("SetAlertResponse", &S::SetAlertResponse)
      .add("EventsEnabled", &S::EventsEnabled)
      .add("SetEventsEnabled", &S::SetEventsEnabled)
      .add("WindowHandle", &S::WindowHandle)
      .add("WindowHandle32", &S::WindowHandle32)
      .add("FormatResult", &S::FormatResult)
      .add("WindowMinimized", &S::WindowMinimized)
      .add("RestoreWindow", &S::RestoreWindow)
      .add("Activate", &S::Activate);
}

std::uint64_t ApplicationService::ActiveDocument() {
  return registry().add(app().ActiveDocument());
}

std::uint64_t ApplicationService::ActiveWindow() {
  return registry().add(app().ActiveWindow());
}

std::uint64_t ApplicationService::ActivePage() {
  return registry().add(app().ActivePage());
}

double ApplicationService::Version() {
  return app().Version();
}

bool ApplicationService::ScreenUpdating() {
  return app().ScreenUpdating();
}

void ApplicationService::SetScreenUpdating(bool on) {
  app().SetScreenUpdating(on);
}

std::int16_t ApplicationService::AlertResponse() {
  return app().AlertResponse();
}

void ApplicationService::SetAlertResponse(std::int16_t answer) {
  app().SetAlertResponse(answer);
}

bool ApplicationService::EventsEnabled() {
  return app().EventsEnabled();
}

void ApplicationService::SetEventsEnabled(bool on) {
  app().SetEventsEnabled(on);
}

// Sixteen bits hold -32768 to 32767; a caller that needs a wider value uses WindowHandle32.
std::int16_t ApplicationService::WindowHandle() {
  return app().WindowHandle();
}

std::int32_t ApplicationService::WindowHandle32() {
  return app().WindowHandle32();
}

std::string ApplicationService::FormatResult(const std::string& value, int unitsIn, int unitsOut,
                                             const std::string& format) {
  return app().FormatResult(value, unitsIn, unitsOut, format);
}

bool ApplicationService::WindowMinimized() {
  return app().WindowMinimized();
}

void ApplicationService::RestoreWindow() {
  app().RestoreWindow();
}

void ApplicationService::Activate() {
  app().Activate();
}

}  // namespace dvn::bus
