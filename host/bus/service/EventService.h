#pragma once

#include <QString>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class EventService : public ServiceBase {
 public:
  explicit EventService(PeerSession& session);
  static QString path();

  int Index(qulonglong event);
  bool Enabled(qulonglong event);
  void SetEnabled(qulonglong event, bool on);
  void Delete(qulonglong event);
};

}  // namespace dvn::bus
