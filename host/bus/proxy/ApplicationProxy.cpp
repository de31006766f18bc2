#include "host/bus/proxy/ApplicationProxy.h"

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
  return ProxyOf<DocumentProxy>(m_link,
                                m_link->call<std::uint64_t>(kApplication, "ActiveDocument"));
}

api::WindowPtr ApplicationProxy::ActiveWindow() {
  return ProxyOf<WindowProxy>(m_link, m_link->call<std::uint64_t>(kApplication, "ActiveWindow"));
}

api::PagePtr ApplicationProxy::ActivePage() {
  return ProxyOf<PageProxy>(m_link, m_link->call<std::uint64_t>(kApplication, "ActivePage"));
}

double ApplicationProxy::Version() {
  return m_link->call<double>(kApplication, "Version");
}

bool ApplicationProxy::ScreenUpdating() {
  return m_link->call<bool>(kApplication, "ScreenUpdating");
}

void ApplicationProxy::SetScreenUpdating(bool on) {
  m_link->call(kApplication, "SetScreenUpdating", on);
}

std::int16_t ApplicationProxy::AlertResponse() {
  return m_link->call<std::int16_t>(kApplication, "AlertResponse");
}

void ApplicationProxy::SetAlertResponse(std::int16_t answer) {
  m_link->call(kApplication, "SetAlertResponse", answer);
}

bool ApplicationProxy::EventsEnabled() {
  return m_link->call<bool>(kApplication, "EventsEnabled");
}

void ApplicationProxy::SetEventsEnabled(bool on) {
  m_link->call(kApplication, "SetEventsEnabled", on);
}

std::int16_t ApplicationProxy::WindowHandle() {
  return m_link->call<std::int16_t>(kApplication, "WindowHandle");
}

std::int32_t ApplicationProxy::WindowHandle32() {
  return m_link->call<std::int32_t>(kApplication, "WindowHandle32");
}

api::EventListPtr ApplicationProxy::EventList() {
  return std::make_shared<EventListProxy>(m_link);
}

std::string ApplicationProxy::FormatResult(const std::string& value, int unitsIn, int unitsOut,
                                           const std::string& format) {
  return m_link->call<std::string>(kApplication, "FormatResult", value, unitsIn, unitsOut, format);
}

bool ApplicationProxy::WindowMinimized() {
  return m_link->call<bool>(kApplication, "WindowMinimized");
}

void ApplicationProxy::RestoreWindow() {
  m_link->call(kApplication, "RestoreWindow");
}

void ApplicationProxy::Activate() {
  m_link->call(kApplication, "Activate");
}

}  // namespace dvn::bus
