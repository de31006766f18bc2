#include "host/bus/proxy/PageProxy.h"

#include "host/bus/proxy/ShapeProxy.h"
#include "host/bus/proxy/ShapesProxy.h"

namespace dvn::bus {

int PagesProxy::Count() {
  return m_link->call<int>(kPages, "Count", m_document);
}

api::PagePtr PagesProxy::Item(int index) {
  return ProxyOf<PageProxy>(m_link, m_link->call<std::uint64_t>(kPages, "Item", m_document, index));
}

std::string PageProxy::Name() {
  return m_link->call<std::string>(kPage, "Name", m_id);
}

api::ShapesPtr PageProxy::Shapes() {
  return std::make_shared<ShapesProxy>(m_link, m_id);
}

api::ShapePtr PageProxy::DrawRectangle(double x1, double y1, double x2, double y2) {
  return ProxyOf<ShapeProxy>(
      m_link, m_link->call<std::uint64_t>(kPage, "DrawRectangle", m_id, x1, y1, x2, y2));
}

api::ShapePtr PageProxy::DrawLine(double x1, double y1, double x2, double y2) {
  return ProxyOf<ShapeProxy>(m_link,
                             m_link->call<std::uint64_t>(kPage, "DrawLine", m_id, x1, y1, x2, y2));
}

}  // namespace dvn::bus
