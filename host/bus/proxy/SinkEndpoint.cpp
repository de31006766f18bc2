/*
 * Keeps the event sinks by id and runs the matching one when the host calls.
 */
#include "host/bus/proxy/SinkEndpoint.h"

#include "host/api/Events.h"

namespace dvn::bus {

std::uint64_t SinkEndpoint::add(api::EventSinkPtr sink) {
  // Ids start at 1 and aren't reused after removal, so a late event can't reach a newer sink.
  const std::uint64_t id = m_nextId++;
  m_sinks.emplace(id, std::move(sink));
  return id;
}

void SinkEndpoint::remove(std::uint64_t sink) {
  m_sinks.erase(sink);
}

void SinkEndpoint::bind(DispatchTable& table) {
  table.bind(kEventSink, this).add("DvnEventProc", &SinkEndpoint::DvnEventProc);
}

void SinkEndpoint::DvnEventProc(std::uint64_t sink, std::int16_t eventCode, std::int32_t eventID,
                                std::int32_t seqNum) {
  const auto it = m_sinks.find(sink);
  // An event may still arrive after its sink was removed; it is dropped.
  if (it == m_sinks.end()) return;
  // The sink may remove itself, or end the connection, while it runs.
  const api::EventSinkPtr target = it->second;
  target->DvnEventProc(eventCode, eventID, seqNum);
}

}  // namespace dvn::bus
