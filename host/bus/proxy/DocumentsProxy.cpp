/*
 * Looks up, creates and opens documents through the host. Calls that yield a document return its
 * id, which ProxyOf wraps in a proxy on the same link.
 */
#include "host/bus/proxy/DocumentsProxy.h"

#include "host/bus/proxy/DocumentProxy.h"

namespace dvn::bus {

int DocumentsProxy::Count() {
  return m_link->call<int>(kDocuments, "Count");
}

api::DocumentPtr DocumentsProxy::Item(int index) {
  // An id of 0 becomes a null pointer, so a caller has to test the result before using it.
  return ProxyOf<DocumentProxy>(m_link, m_link->call<std::uint64_t>(kDocuments, "Item", index));
}

api::DocumentPtr DocumentsProxy::Add(const std::string& templateName) {
  return ProxyOf<DocumentProxy>(m_link,
                                m_link->call<std::uint64_t>(kDocuments, "Add", templateName));
}

api::DocumentPtr DocumentsProxy::Open(const std::string& path) {
  return ProxyOf<DocumentProxy>(m_link, m_link->call<std::uint64_t>(kDocuments, "Open", path));
}

api::DocumentPtr DocumentsProxy::OpenEx(const std::string& path, int flags) {
  return ProxyOf<DocumentProxy>(m_link,
                                m_link->call<std::uint64_t>(kDocuments, "OpenEx", path, flags));
}

}  // namespace dvn::bus
