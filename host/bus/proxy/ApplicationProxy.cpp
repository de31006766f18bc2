/*
 * Hands out document and event lists that share this application's link; making them sends no call
 * to the host.
 */
#include "host/bus/proxy/ApplicationProxy.h"

#include "host/bus/proxy/DocumentsProxy.h"
#include "host/bus/proxy/EventProxy.h"

namespace dvn::bus {

api::DocumentsPtr ApplicationProxy::Documents() {
  return std::make_shared<DocumentsProxy>(m_link);
}

api::EventListPtr ApplicationProxy::EventList() {
  return std::make_shared<EventListProxy>(m_link);
}

}  // namespace dvn::bus
