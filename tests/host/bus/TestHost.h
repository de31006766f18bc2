#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "host/api/Handles.h"

// Hosts and wizards for the tests, each a child process running this same test program.
namespace dvn::bus::test {

// Serves an engine with the given files open, until killed. Runs in the child.
int ServeHost(const QStringList& files);
// Attaches, registers a sink for the activation event and waits to be killed. Runs in the child.
int AdviseAndWait();
// The same, but blocks without ever processing the host's calls.
int AdviseAndBlock();
// Drops to the nobody user, calls the host at `address` and tells whether it was served.
int CallAsNobody(const QString& address);
// Runs a child mode when the arguments ask for one; -1 otherwise.
int RunChildMode(int argc, char** argv);

// A child process of this program; killed when it goes out of scope.
class Child {
 public:
  explicit Child(const QStringList& arguments);
  ~Child();
  // Waits, for a few seconds at most, until the child writes this line.
  bool waitForLine(const QByteArray& line);
  void kill();
  // Stops the child where it stands, as a host that hangs.
  void pause();
  void resume();
  qint64 pid() const { return m_process.processId(); }

 private:
  QProcess m_process;
};

// A host serving on the private bus, attached to through the production locator.
class HostProcess {
 public:
  explicit HostProcess(const QStringList& files = {});
  api::ApplicationPtr attach();  // fails the test when the host does not serve in time
  void kill() { m_child.kill(); }
  void pause() { m_child.pause(); }
  void resume() { m_child.resume(); }
  // The address of its private socket.
  std::string socketAddress() const;

 private:
  Child m_child;
};

// Polls, processing events, until `done` holds or a few seconds passed.
bool WaitFor(const std::function<bool()>& done);

}  // namespace dvn::bus::test
