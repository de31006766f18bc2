#pragma once

#include <QProcess>

#include "host/api/Handles.h"

// A host serving an in-process engine on the session bus from a child process of this program.
namespace dvn::bench {

// The child's side: serves until killed. Returns the exit code.
int ServeEngine();

class HostProcess {
 public:
  HostProcess();
  ~HostProcess();
  // The served application through the bus proxies; null when the host did not come up.
  api::ApplicationPtr attach();

 private:
  QProcess m_process;
};

}  // namespace dvn::bench
