#pragma once

#include <QString>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class ApplicationService : public ServiceBase {
 public:
  explicit ApplicationService(PeerSession& session);
  static QString path();

  qulonglong ActiveDocument();
  qulonglong ActiveWindow();
  qulonglong ActivePage();
  double Version();
  bool ScreenUpdating();
  void SetScreenUpdating(bool on);
  short AlertResponse();
  void SetAlertResponse(short answer);
  bool EventsEnabled();
  void SetEventsEnabled(bool on);
  short WindowHandle();
  int WindowHandle32();
  QString FormatResult(const QString& value, int unitsIn, int unitsOut, const QString& format);
  bool WindowMinimized();
  void RestoreWindow();
  void Activate();
};

}  // namespace dvn::bus
