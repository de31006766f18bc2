#pragma once

#include <QString>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class ShapesService : public ServiceBase {
 public:
  explicit ShapesService(PeerSession& session);
  static QString path();

  int Count(qulonglong owner);
  qulonglong Item(qulonglong owner, int index);
  qulonglong ItemByName(qulonglong owner, const QString& name);
};

}  // namespace dvn::bus
