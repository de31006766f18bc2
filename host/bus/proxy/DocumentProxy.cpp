/*
 * Makes the page, style and master collections of a document. Each gets the shared link and the
 * document's id, which tells the host whose items are meant.
 */
#include "host/bus/proxy/DocumentProxy.h"

#include "host/bus/proxy/MasterProxy.h"
#include "host/bus/proxy/PageProxy.h"
#include "host/bus/proxy/StyleProxy.h"

namespace dvn::bus {

api::PagesPtr DocumentProxy::Pages() {
  return std::make_shared<PagesProxy>(m_link, m_id);
}

api::StylesPtr DocumentProxy::Styles() {
  return std::make_shared<StylesProxy>(m_link, m_id);
}

api::MastersPtr DocumentProxy::Masters() {
  return std::make_shared<MastersProxy>(m_link, m_id);
}

}  // namespace dvn::bus
