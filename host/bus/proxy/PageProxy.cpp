#include "host/bus/proxy/PageProxy.h"

#include "PageInterface.h"
#include "PagesInterface.h"
#include "host/bus/Strings.h"
#include "host/bus/proxy/ShapeProxy.h"
#include "host/bus/proxy/ShapesProxy.h"

namespace dvn::bus {

int PagesProxy::Count() {
  return Await(m_link->pages().Count(m_document));
}

api::PagePtr PagesProxy::Item(int index) {
  return ProxyOf<PageProxy>(m_link, Await(m_link->pages().Item(m_document, index)));
}

std::string PageProxy::Name() {
  return ToStd(Await(m_link->page().Name(m_id)));
}

api::ShapesPtr PageProxy::Shapes() {
  return std::make_shared<ShapesProxy>(m_link, m_id);
}

api::ShapePtr PageProxy::DrawRectangle(double x1, double y1, double x2, double y2) {
  return ProxyOf<ShapeProxy>(m_link, Await(m_link->page().DrawRectangle(m_id, x1, y1, x2, y2)));
}

api::ShapePtr PageProxy::DrawLine(double x1, double y1, double x2, double y2) {
  return ProxyOf<ShapeProxy>(m_link, Await(m_link->page().DrawLine(m_id, x1, y1, x2, y2)));
}

}  // namespace dvn::bus
