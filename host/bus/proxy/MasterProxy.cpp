#include "host/bus/proxy/MasterProxy.h"

#include "host/bus/proxy/ShapesProxy.h"

namespace dvn::bus {

int MastersProxy::Count() {
  return m_link->call<int>(kMasters, "Count", m_document);
}

api::MasterPtr MastersProxy::Item(int index) {
  return ProxyOf<MasterProxy>(m_link,
                              m_link->call<std::uint64_t>(kMasters, "Item", m_document, index));
}

api::MasterPtr MastersProxy::ItemByName(const std::string& name) {
  return ProxyOf<MasterProxy>(
      m_link, m_link->call<std::uint64_t>(kMasters, "ItemByName", m_document, name));
}

std::string MasterProxy::Name() {
  return m_link->call<std::string>(kMaster, "Name", m_id);
}

api::ShapesPtr MasterProxy::Shapes() {
  return std::make_shared<ShapesProxy>(m_link, m_id);
}

api::MasterPtr MasterProxy::Open() {
  return ProxyOf<MasterProxy>(m_link, m_link->call<std::uint64_t>(kMaster, "Open", m_id));
}

void MasterProxy::Close() {
  m_link->call(kMaster, "Close", m_id);
}

}  // namespace dvn::bus
