#include "host/bus/proxy/WindowProxy.h"

#include "WindowInterface.h"
#include "host/api/HostError.h"
#include "host/bus/proxy/DocumentProxy.h"
#include "host/bus/proxy/PageProxy.h"
#include "host/bus/proxy/ShapeProxy.h"

namespace dvn::bus {

api::WindowType WindowProxy::Type() {
  return static_cast<api::WindowType>(Await(m_link->window().Type(m_id)));
}

api::DocumentPtr WindowProxy::Document() {
  return ProxyOf<DocumentProxy>(m_link, Await(m_link->window().Document(m_id)));
}

api::PagePtr WindowProxy::Page() {
  return ProxyOf<PageProxy>(m_link, Await(m_link->window().Page(m_id)));
}

api::SelectionPtr WindowProxy::Selection() {
  return std::make_shared<SelectionProxy>(m_link, Await(m_link->window().Selection(m_id)));
}

void WindowProxy::Select(const api::ShapePtr& shape, int flags) {
  Await(m_link->window().Select(m_id, ShapeProxy::IdOn(*m_link, shape), flags));
}

void WindowProxy::DeselectAll() {
  Await(m_link->window().DeselectAll(m_id));
}

void WindowProxy::Group() {
  Await(m_link->window().Group(m_id));
}

void WindowProxy::Activate() {
  Await(m_link->window().Activate(m_id));
}

api::ShapePtr SelectionProxy::Item(int index) {
  if (index < 1 || index > Count()) {
    throw api::HostError(api::ErrorCode::NotFound, "No selected shape " + std::to_string(index));
  }
  return std::make_shared<ShapeProxy>(m_link, m_shapes.at(index - 1));
}

}  // namespace dvn::bus
