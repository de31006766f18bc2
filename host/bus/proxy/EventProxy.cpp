/*
 * Ties a sink's registration on this connection to the life of the host's event.
 */
#include "host/bus/proxy/EventProxy.h"

#include "host/api/HostError.h"

namespace dvn::bus {

api::EventPtr EventListProxy::AddAdvise(std::int16_t eventCode, const api::EventSinkPtr& sink,
                                        const std::string& action, const std::string& target) {
  // Registered before the call because its id is an argument; 0 stands for no sink.
  const std::uint64_t sinkId = sink ? m_link->addSink(sink) : 0;
  try {
    const auto event =
        m_link->call<std::uint64_t>(kEventList, "AddAdvise", eventCode, sinkId, action, target);
    return std::make_shared<EventProxy>(m_link, event, sinkId);
  } catch (const api::HostError&) {
    m_link->removeSink(sinkId);
    throw;
  }
}

void EventProxy::Delete() {
  // If this call throws, the sink stays registered.
  m_link->call(kEvent, "Delete", m_id);
  m_link->removeSink(m_sink);
}

}  // namespace dvn::bus
