#pragma once

#include <QPointer>
#include <cstdint>

#include "host/api/Events.h"

namespace dvn::bus {

class Connection;

// A wizard's sink as the host's event list sees it: each event is one call of the wizard's sink
// object, sent without waiting for any answer. Silent once the wizard's connection has ended.
class RemoteSink : public api::EventSink {
 public:
  RemoteSink(Connection* peer, std::uint64_t sinkId);

  void DvnEventProc(std::int16_t eventCode, std::int32_t eventID, std::int32_t seqNum) override;

 private:
  QPointer<Connection> m_peer;
  std::uint64_t m_sinkId;
};

}  // namespace dvn::bus
