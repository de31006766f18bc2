/*
 * Asks the host for the shapes of one owner, whose id goes first in each call.
 */
#include "host/bus/proxy/ShapesProxy.h"

#include "host/bus/proxy/ShapeProxy.h"

namespace dvn::bus {

int ShapesProxy::Count() {
  return m_link->call<int>(kShapes, "Count", m_owner);
}

api::ShapePtr ShapesProxy::Item(int index) {
  // The index is passed on unchecked, and an id of 0 comes back as null.
  return ProxyOf<ShapeProxy>(m_link, m_link->call<std::uint64_t>(kShapes, "Item", m_owner, index));
}

api::ShapePtr ShapesProxy::ItemByName(const std::string& name) {
  return ProxyOf<ShapeProxy>(m_link,
                             m_link->call<std::uint64_t>(kShapes, "ItemByName", m_owner, name));
}

}  // namespace dvn::bus
