#include "host/bus/proxy/EventProxy.h"

#include "EventInterface.h"
#include "EventListInterface.h"
#include "host/api/HostError.h"
#include "host/bus/Strings.h"

namespace dvn::bus {

int EventListProxy::Count() {
  return Await(m_link->eventList().Count());
}

api::EventPtr EventListProxy::AddAdvise(std::int16_t eventCode, const api::EventSinkPtr& sink,
                                        const std::string& action, const std::string& target) {
  const quint64 sinkId = sink ? m_link->addSink(sink) : 0;
  try {
    const quint64 event =
        Await(m_link->eventList().AddAdvise(eventCode, sinkId, ToQt(action), ToQt(target)));
    return std::make_shared<EventProxy>(m_link, event, sinkId);
  } catch (const api::HostError&) {
    m_link->removeSink(sinkId);
    throw;
  }
}

int EventProxy::Index() {
  return Await(m_link->event().Index(m_id));
}

bool EventProxy::Enabled() {
  return Await(m_link->event().Enabled(m_id));
}

void EventProxy::SetEnabled(bool on) {
  Await(m_link->event().SetEnabled(m_id, on));
}

void EventProxy::Delete() {
  Await(m_link->event().Delete(m_id));
  m_link->removeSink(m_sink);
}

}  // namespace dvn::bus
