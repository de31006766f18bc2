#pragma once

#include <QString>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class EventListService : public ServiceBase {
 public:
  explicit EventListService(PeerSession& session);
  static QString path();

  int Count();
  // `sink` names the caller's sink object; the event is deleted when the caller disconnects.
  qulonglong AddAdvise(short eventCode, qulonglong sink, const QString& action,
                       const QString& target);
};

}  // namespace dvn::bus
