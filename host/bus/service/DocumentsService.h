#pragma once

#include <QString>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class DocumentsService : public ServiceBase {
 public:
  explicit DocumentsService(PeerSession& session);
  static QString path();

  int Count();
  qulonglong Item(int index);
  qulonglong Add(const QString& templateName);
  qulonglong Open(const QString& path);
  qulonglong OpenEx(const QString& path, int flags);
};

}  // namespace dvn::bus
