#pragma once

#include <QObject>
#include <unordered_map>

#include "host/api/Handles.h"

namespace dvn::bus {

// The wizard's sink object on its connection to the host. The host's events arrive as calls
// that nobody waits for, and run the registered sink on the wizard's user-interface thread.
class SinkEndpoint : public QObject {
  Q_OBJECT

 public:
  SinkEndpoint();

  quint64 add(api::EventSinkPtr sink);
  void remove(quint64 sink);

  void DvnEventProc(qulonglong sink, short eventCode, int eventID, int seqNum);

 private:
  std::unordered_map<quint64, api::EventSinkPtr> m_sinks;
  quint64 m_nextId = 1;
};

}  // namespace dvn::bus
