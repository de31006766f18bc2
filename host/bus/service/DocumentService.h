#pragma once

#include <QString>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class DocumentService : public ServiceBase {
 public:
  explicit DocumentService(PeerSession& session);
  static QString path();

  int Type(qulonglong document);
  QString Name(qulonglong document);
  QString FullName(qulonglong document);
  bool ReadOnly(qulonglong document);
  bool InPlace(qulonglong document);
  void Save(qulonglong document);
  void SaveAs(qulonglong document, const QString& path);
  void Close(qulonglong document);
};

}  // namespace dvn::bus
