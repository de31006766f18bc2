#include "host/bus/service/RemoteSink.h"

#include "EventSinkInterface.h"
#include "host/bus/Names.h"

namespace dvn::bus {

RemoteSink::RemoteSink(const QDBusConnection& connection, quint64 sinkId)
    : m_sink(std::make_unique<OrgDrawvaneEventSinkInterface>(QString(), kSinkPath, connection)),
      m_sinkId(sinkId) {}

RemoteSink::~RemoteSink() = default;

void RemoteSink::DvnEventProc(std::int16_t eventCode, std::int32_t eventID, std::int32_t seqNum) {
  m_sink->DvnEventProc(m_sinkId, eventCode, eventID, seqNum);
}

}  // namespace dvn::bus
