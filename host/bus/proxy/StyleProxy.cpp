#include "host/bus/proxy/StyleProxy.h"

namespace dvn::bus {

int StylesProxy::Count() {
  return m_link->call<int>(kStyles, "Count", m_document);
}

api::StylePtr StylesProxy::Item(int index) {
  return std::make_shared<StyleProxy>(
      m_link->call<std::string>(kStyles, "Item", m_document, index));
}

api::StylePtr StylesProxy::ItemByName(const std::string& name) {
  return std::make_shared<StyleProxy>(
      m_link->call<std::string>(kStyles, "ItemByName", m_document, name));
}

}  // namespace dvn::bus
