#pragma once

#include <QString>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class PagesService : public ServiceBase {
 public:
  explicit PagesService(PeerSession& session);
  static QString path();

  int Count(qulonglong document);
  qulonglong Item(qulonglong document, int index);
};

}  // namespace dvn::bus
