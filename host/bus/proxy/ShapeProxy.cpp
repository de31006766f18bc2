/*
 * Gives access to the shapes inside a shape and turns a shape argument into its id.
 */
#include "host/bus/proxy/ShapeProxy.h"

#include "host/api/HostError.h"
#include "host/bus/proxy/ShapesProxy.h"

namespace dvn::bus {

std::uint64_t ShapeProxy::IdOn(const HostLink& link, const api::ShapePtr& shape) {
  if (!shape) return 0;
  const auto* proxy = dynamic_cast<const ShapeProxy*>(shape.get());
  // The same id could name something else on another connection, so the links are compared by
  // address.
  if (!proxy || proxy->m_link.get() != &link) {
    throw api::HostError(api::ErrorCode::BadArgument, "The shape belongs to another host");
  }
  return proxy->m_id;
}

api::ShapesPtr ShapeProxy::Shapes() {
  return std::make_shared<ShapesProxy>(m_link, m_id);
}

}  // namespace dvn::bus
