#include "host/bus/proxy/ApplicationProxy.h"

#include "ApplicationInterface.h"
#include "host/bus/Strings.h"
#include "host/bus/proxy/DocumentProxy.h"
#include "host/bus/proxy/DocumentsProxy.h"
#include "host/bus/proxy/EventProxy.h"
#include "host/bus/proxy/PageProxy.h"
#include "host/bus/proxy/WindowProxy.h"

namespace dvn::bus {

api::DocumentsPtr ApplicationProxy::Documents() {
  return std::make_shared<DocumentsProxy>(m_link);
}

api::DocumentPtr ApplicationProxy::ActiveDocument() {
  return ProxyOf<DocumentProxy>(m_link, Await(m_link->application().ActiveDocument()));
}

api::WindowPtr ApplicationProxy::ActiveWindow() {
  return ProxyOf<WindowProxy>(m_link, Await(m_link->application().ActiveWindow()));
}

api::PagePtr ApplicationProxy::ActivePage() {
  return ProxyOf<PageProxy>(m_link, Await(m_link->application().ActivePage()));
}

double ApplicationProxy::Version() {
  return Await(m_link->application().Version());
}

bool ApplicationProxy::ScreenUpdating() {
  return Await(m_link->application().ScreenUpdating());
}

void ApplicationProxy::SetScreenUpdating(bool on) {
  Await(m_link->application().SetScreenUpdating(on));
}

std::int16_t ApplicationProxy::AlertResponse() {
  return Await(m_link->application().AlertResponse());
}

void ApplicationProxy::SetAlertResponse(std::int16_t answer) {
  Await(m_link->application().SetAlertResponse(answer));
}

bool ApplicationProxy::EventsEnabled() {
  return Await(m_link->application().EventsEnabled());
}

void ApplicationProxy::SetEventsEnabled(bool on) {
  Await(m_link->application().SetEventsEnabled(on));
}

std::int16_t ApplicationProxy::WindowHandle() {
  return Await(m_link->application().WindowHandle());
}

std::int32_t ApplicationProxy::WindowHandle32() {
  return Await(m_link->application().WindowHandle32());
}

api::EventListPtr ApplicationProxy::EventList() {
  return std::make_shared<EventListProxy>(m_link);
}

std::string ApplicationProxy::FormatResult(const std::string& value, int unitsIn, int unitsOut,
                                           const std::string& format) {
  return ToStd(
      Await(m_link->application().FormatResult(ToQt(value), unitsIn, unitsOut, ToQt(format))));
}

bool ApplicationProxy::WindowMinimized() {
  return Await(m_link->application().WindowMinimized());
}

void ApplicationProxy::RestoreWindow() {
  Await(m_link->application().RestoreWindow());
}

void ApplicationProxy::Activate() {
  Await(m_link->application().Activate());
}

}  // namespace dvn::bus
