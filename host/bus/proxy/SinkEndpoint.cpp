#include "host/bus/proxy/SinkEndpoint.h"

#include "EventSinkAdaptor.h"
#include "host/api/Events.h"

namespace dvn::bus {

SinkEndpoint::SinkEndpoint() {
  new EventSinkAdaptor(this);
}

quint64 SinkEndpoint::add(api::EventSinkPtr sink) {
  const quint64 id = m_nextId++;
  m_sinks.emplace(id, std::move(sink));
  return id;
}

void SinkEndpoint::remove(quint64 sink) {
  m_sinks.erase(sink);
}

void SinkEndpoint::DvnEventProc(qulonglong sink, short eventCode, int eventID, int seqNum) {
  const auto it = m_sinks.find(sink);
  if (it == m_sinks.end()) return;
  // Runs from the event loop: the sink's failure must stay here.
  const api::EventSinkPtr target = it->second;
  try {
    target->DvnEventProc(eventCode, eventID, seqNum);
  } catch (...) {
  }
}

}  // namespace dvn::bus
