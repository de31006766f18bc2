#pragma once

#include <QDBusConnection>
#include <memory>

#include "host/api/Events.h"

class OrgDrawvaneEventSinkInterface;

namespace dvn::bus {

// A wizard's sink as the host's event list sees it: each event is one message to the wizard's
// sink object, sent without waiting for any answer.
class RemoteSink : public api::EventSink {
 public:
  RemoteSink(const QDBusConnection& connection, quint64 sinkId);
  ~RemoteSink() override;

  void DvnEventProc(std::int16_t eventCode, std::int32_t eventID, std::int32_t seqNum) override;

 private:
  std::unique_ptr<OrgDrawvaneEventSinkInterface> m_sink;
  quint64 m_sinkId;
};

}  // namespace dvn::bus
