#pragma once

#include <QString>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class MasterService : public ServiceBase {
 public:
  explicit MasterService(PeerSession& session);
  static QString path();

  QString Name(qulonglong master);
  qulonglong Open(qulonglong master);
  void Close(qulonglong master);
};

}  // namespace dvn::bus
