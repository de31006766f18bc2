#pragma once

#include <QString>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class StylesService : public ServiceBase {
 public:
  explicit StylesService(PeerSession& session);
  static QString path();

  int Count(qulonglong document);
  QString Item(qulonglong document, int index);
  QString ItemByName(qulonglong document, const QString& name);
};

}  // namespace dvn::bus
