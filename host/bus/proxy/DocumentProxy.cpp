#include "host/bus/proxy/DocumentProxy.h"

#include "DocumentInterface.h"
#include "host/bus/Strings.h"
#include "host/bus/proxy/MasterProxy.h"
#include "host/bus/proxy/PageProxy.h"
#include "host/bus/proxy/StyleProxy.h"

namespace dvn::bus {

api::DocumentType DocumentProxy::Type() {
  return static_cast<api::DocumentType>(Await(m_link->document().Type(m_id)));
}

std::string DocumentProxy::Name() {
  return ToStd(Await(m_link->document().Name(m_id)));
}

std::string DocumentProxy::FullName() {
  return ToStd(Await(m_link->document().FullName(m_id)));
}

bool DocumentProxy::ReadOnly() {
  return Await(m_link->document().ReadOnly(m_id));
}

bool DocumentProxy::InPlace() {
  return Await(m_link->document().InPlace(m_id));
}

api::PagesPtr DocumentProxy::Pages() {
  return std::make_shared<PagesProxy>(m_link, m_id);
}

api::StylesPtr DocumentProxy::Styles() {
  return std::make_shared<StylesProxy>(m_link, m_id);
}

api::MastersPtr DocumentProxy::Masters() {
  return std::make_shared<MastersProxy>(m_link, m_id);
}

void DocumentProxy::Save() {
  Await(m_link->document().Save(m_id));
}

void DocumentProxy::SaveAs(const std::string& path) {
  Await(m_link->document().SaveAs(m_id, ToQt(path)));
}

void DocumentProxy::Close() {
  Await(m_link->document().Close(m_id));
}

}  // namespace dvn::bus
