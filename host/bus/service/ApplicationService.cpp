#include "host/bus/service/ApplicationService.h"

#include "ApplicationAdaptor.h"
#include "host/api/Application.h"
#include "host/bus/Names.h"
#include "host/bus/Strings.h"

namespace dvn::bus {

ApplicationService::ApplicationService(PeerSession& session) : ServiceBase(session) {
  new ApplicationAdaptor(this);
}

QString ApplicationService::path() {
  return ObjectPath(ApplicationAdaptor::staticMetaObject);
}

qulonglong ApplicationService::ActiveDocument() {
  return serve([&] { return registry().add(app().ActiveDocument()); });
}

qulonglong ApplicationService::ActiveWindow() {
  return serve([&] { return registry().add(app().ActiveWindow()); });
}

qulonglong ApplicationService::ActivePage() {
  return serve([&] { return registry().add(app().ActivePage()); });
}

double ApplicationService::Version() {
  return serve([&] { return app().Version(); });
}

bool ApplicationService::ScreenUpdating() {
  return serve([&] { return app().ScreenUpdating(); });
}

void ApplicationService::SetScreenUpdating(bool on) {
  serve([&] { app().SetScreenUpdating(on); });
}

short ApplicationService::AlertResponse() {
  return serve([&] { return app().AlertResponse(); });
}

void ApplicationService::SetAlertResponse(short answer) {
  serve([&] { app().SetAlertResponse(answer); });
}

bool ApplicationService::EventsEnabled() {
  return serve([&] { return app().EventsEnabled(); });
}

void ApplicationService::SetEventsEnabled(bool on) {
  serve([&] { app().SetEventsEnabled(on); });
}

short ApplicationService::WindowHandle() {
  return serve([&] { return app().WindowHandle(); });
}

int ApplicationService::WindowHandle32() {
  return serve([&] { return app().WindowHandle32(); });
}

QString ApplicationService::FormatResult(const QString& value, int unitsIn, int unitsOut,
                                         const QString& format) {
  return serve(
      [&] { return ToQt(app().FormatResult(ToStd(value), unitsIn, unitsOut, ToStd(format))); });
}

bool ApplicationService::WindowMinimized() {
  return serve([&] { return app().WindowMinimized(); });
}

void ApplicationService::RestoreWindow() {
  serve([&] { app().RestoreWindow(); });
}

void ApplicationService::Activate() {
  serve([&] { app().Activate(); });
}

}  // namespace dvn::bus
