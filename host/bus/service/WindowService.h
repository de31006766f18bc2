#pragma once

#include <QList>
#include <QString>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class WindowService : public ServiceBase {
 public:
  explicit WindowService(PeerSession& session);
  static QString path();

  int Type(qulonglong window);
  qulonglong Document(qulonglong window);
  qulonglong Page(qulonglong window);
  QList<qulonglong> Selection(qulonglong window);
  void Select(qulonglong window, qulonglong shape, int flags);
  void DeselectAll(qulonglong window);
  void Group(qulonglong window);
  void Activate(qulonglong window);
};

}  // namespace dvn::bus
