/*
 * Gives access to a master's shapes and turns a master passed as an argument into its id.
 */
#include "host/bus/proxy/MasterProxy.h"

#include "host/api/HostError.h"
#include "host/bus/proxy/ShapesProxy.h"

namespace dvn::bus {

std::uint64_t MasterProxy::IdOn(const HostLink& link, const api::MasterPtr& master) {
  if (!master) return 0;
  const auto* proxy = dynamic_cast<const MasterProxy*>(master.get());
  // Ids belong to one connection, so a proxy on another link is refused. A null master gives 0
  // instead.
  if (!proxy || proxy->m_link.get() != &link) {
    throw api::HostError(api::ErrorCode::BadArgument, "The master belongs to another host");
  }
  return proxy->m_id;
}

api::ShapesPtr MasterProxy::Shapes() {
  return std::make_shared<ShapesProxy>(m_link, m_id);
}

}  // namespace dvn::bus
