/*
 * Forwards each host event as a one-way call to the sink m_sinkId names, and drops it once the
 * QPointer has gone null.
 */
#include "host/bus/service/RemoteSink.h"

#include "host/bus/Names.h"
#include "host/bus/wire/Call.h"

namespace dvn::bus {

RemoteSink::RemoteSink(Connection* peer, std::uint64_t sinkId) : m_peer(peer), m_sinkId(sinkId) {}

void RemoteSink::DvnEventProc(std::int16_t eventCode, std::int32_t eventID, std::int32_t seqNum) {
  if (m_peer) Post(*m_peer, kEventSink, "DvnEventProc", m_sinkId, eventCode, eventID, seqNum);
}

}  // namespace dvn::bus
