#include "host/bus/proxy/ShapesProxy.h"

#include "ShapesInterface.h"
#include "host/bus/Strings.h"
#include "host/bus/proxy/ShapeProxy.h"

namespace dvn::bus {

int ShapesProxy::Count() {
  return Await(m_link->shapes().Count(m_owner));
}

api::ShapePtr ShapesProxy::Item(int index) {
  return ProxyOf<ShapeProxy>(m_link, Await(m_link->shapes().Item(m_owner, index)));
}

api::ShapePtr ShapesProxy::ItemByName(const std::string& name) {
  return ProxyOf<ShapeProxy>(m_link, Await(m_link->shapes().ItemByName(m_owner, ToQt(name))));
}

}  // namespace dvn::bus
