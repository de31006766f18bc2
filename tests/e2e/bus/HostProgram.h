#pragma once

#include <QProcess>
#include <QStringList>

#include "host/api/Handles.h"

namespace dvn::bus::e2e {

// One run of the drawvane program; killed when it goes out of scope.
class HostProgram {
 public:
  explicit HostProgram(const QStringList& arguments);
  ~HostProgram();

  // The host once it serves; null when it did not within a few seconds.
  static api::ApplicationPtr AttachWhenServing();
  bool waitForExit(int& exitCode);
  void kill();
  void terminate();

 private:
  QProcess m_process;
};

// The folder the hosts put their sockets in.
QString SocketFolder();

}  // namespace dvn::bus::e2e
