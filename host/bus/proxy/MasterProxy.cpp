#include "host/bus/proxy/MasterProxy.h"

#include "host/bus/proxy/ShapesProxy.h"

namespace dvn::bus {

api::ShapesPtr MasterProxy::Shapes() {
  return std::make_shared<ShapesProxy>(m_link, m_id);
}

}  // namespace dvn::bus
