/*
 * Opens a page's shapes with the page's id as owner.
 */
#include "host/bus/proxy/PageProxy.h"

#include "host/bus/proxy/ShapesProxy.h"

namespace dvn::bus {

api::ShapesPtr PageProxy::Shapes() {
  return std::make_shared<ShapesProxy>(m_link, m_id);
}

}  // namespace dvn::bus
