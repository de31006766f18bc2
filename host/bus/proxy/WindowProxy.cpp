#include "host/bus/proxy/WindowProxy.h"

#include "host/api/HostError.h"
#include "host/bus/proxy/DocumentProxy.h"
#include "host/bus/proxy/PageProxy.h"
#include "host/bus/proxy/ShapeProxy.h"

namespace dvn::bus {

api::WindowType WindowProxy::Type() {
  return static_cast<api::WindowType>(m_link->call<int>(kWindow, "Type", m_id));
}

api::DocumentPtr WindowProxy::Document() {
  return ProxyOf<DocumentProxy>(m_link, m_link->call<std::uint64_t>(kWindow, "Document", m_id));
}

api::PagePtr WindowProxy::Page() {
  return ProxyOf<PageProxy>(m_link, m_link->call<std::uint64_t>(kWindow, "Page", m_id));
}

api::SelectionPtr WindowProxy::Selection() {
  return std::make_shared<SelectionProxy>(
      m_link, m_link->call<std::vector<std::uint64_t>>(kWindow, "Selection", m_id));
}

void WindowProxy::Select(const api::ShapePtr& shape, int flags) {
  m_link->call(kWindow, "Select", m_id, ShapeProxy::IdOn(*m_link, shape), flags);
}

void WindowProxy::DeselectAll() {
  m_link->call(kWindow, "DeselectAll", m_id);
}

void WindowProxy::Group() {
  m_link->call(kWindow, "Group", m_id);
}

void WindowProxy::Activate() {
  m_link->call(kWindow, "Activate", m_id);
}

api::ShapePtr SelectionProxy::Item(int index) {
  if (index < 1 || index > Count()) {
    throw api::HostError(api::ErrorCode::NotFound, "No selected shape " + std::to_string(index));
  }
  return std::make_shared<ShapeProxy>(m_link, m_shapes.at(static_cast<std::size_t>(index - 1)));
}

}  // namespace dvn::bus
