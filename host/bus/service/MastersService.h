/*
 * Declares the calls that count a document's masters and find one of them by index or by name.
 */
#pragma once

#include <QString>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class MastersService : public ServiceBase {
 public:
  explicit MastersService(PeerSession& session);
  static QString path();

  int Count(qulonglong document);
  qulonglong Item(qulonglong document, int index);
  qulonglong ItemByName(qulonglong document, const QString& name);
};

}  // namespace dvn::bus
