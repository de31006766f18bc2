#include "host/bus/proxy/DocumentsProxy.h"

#include "DocumentsInterface.h"
#include "host/bus/Strings.h"
#include "host/bus/proxy/DocumentProxy.h"

namespace dvn::bus {

int DocumentsProxy::Count() {
  return Await(m_link->documents().Count());
}

api::DocumentPtr DocumentsProxy::Item(int index) {
  return ProxyOf<DocumentProxy>(m_link, Await(m_link->documents().Item(index)));
}

api::DocumentPtr DocumentsProxy::Add(const std::string& templateName) {
  return ProxyOf<DocumentProxy>(m_link, Await(m_link->documents().Add(ToQt(templateName))));
}

api::DocumentPtr DocumentsProxy::Open(const std::string& path) {
  return ProxyOf<DocumentProxy>(m_link, Await(m_link->documents().Open(ToQt(path))));
}

api::DocumentPtr DocumentsProxy::OpenEx(const std::string& path, int flags) {
  return ProxyOf<DocumentProxy>(m_link, Await(m_link->documents().OpenEx(ToQt(path), flags)));
}

}  // namespace dvn::bus
