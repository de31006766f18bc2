/*
 * Fetches a style's name by index or name and wraps it in a proxy that needs no link.
 */
#include "host/bus/proxy/StyleProxy.h"

namespace dvn::bus {

api::StylePtr StylesProxy::Item(int index) {
  return std::make_shared<StyleProxy>(m_link->call<std::string>(kStyles, "Item", m_id, index));
}

api::StylePtr StylesProxy::ItemByName(const std::string& name) {
  return std::make_shared<StyleProxy>(m_link->call<std::string>(kStyles, "ItemByName", m_id, name));
}

}  // namespace dvn::bus
