#pragma once

#include <QString>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class PageService : public ServiceBase {
 public:
  explicit PageService(PeerSession& session);
  static QString path();

  QString Name(qulonglong page);
  qulonglong DrawRectangle(qulonglong page, double x1, double y1, double x2, double y2);
  qulonglong DrawLine(qulonglong page, double x1, double y1, double x2, double y2);
};

}  // namespace dvn::bus
