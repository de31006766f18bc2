#include "host/bus/proxy/MasterProxy.h"

#include "MasterInterface.h"
#include "MastersInterface.h"
#include "host/bus/Strings.h"
#include "host/bus/proxy/ShapesProxy.h"

namespace dvn::bus {

int MastersProxy::Count() {
  return Await(m_link->masters().Count(m_document));
}

api::MasterPtr MastersProxy::Item(int index) {
  return ProxyOf<MasterProxy>(m_link, Await(m_link->masters().Item(m_document, index)));
}

api::MasterPtr MastersProxy::ItemByName(const std::string& name) {
  return ProxyOf<MasterProxy>(m_link, Await(m_link->masters().ItemByName(m_document, ToQt(name))));
}

std::string MasterProxy::Name() {
  return ToStd(Await(m_link->master().Name(m_id)));
}

api::ShapesPtr MasterProxy::Shapes() {
  return std::make_shared<ShapesProxy>(m_link, m_id);
}

api::MasterPtr MasterProxy::Open() {
  return ProxyOf<MasterProxy>(m_link, Await(m_link->master().Open(m_id)));
}

void MasterProxy::Close() {
  Await(m_link->master().Close(m_id));
}

}  // namespace dvn::bus
