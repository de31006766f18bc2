/*
 * Starts the host as a child process and waits for it to serve or to end, with kWaitMs as the
 * limit. The constructor returns before the host is ready, so callers go through
 * AttachWhenServing, which accepts whichever host answers on the bus.
 */
#include "tests/e2e/bus/HostProgram.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>
#include <QThread>

#include "host/bus/proxy/BusLocator.h"

namespace dvn::bus::e2e {
namespace {

constexpr int kWaitMs = 10000;

}  // namespace

HostProgram::HostProgram(const QStringList& arguments) {
  m_process.setProcessChannelMode(QProcess::ForwardedChannels);
  m_process.start(QStringLiteral(DVN_HOST_PROGRAM), arguments);
}

HostProgram::~HostProgram() {
  kill();
}

api::ApplicationPtr HostProgram::AttachWhenServing() {
  const QDeadlineTimer deadline(kWaitMs);
  while (!deadline.hasExpired()) {
    if (api::ApplicationPtr app = BusLocator().Attach()) return app;
    QThread::msleep(20);
  }
  return nullptr;
}

bool HostProgram::waitForExit(int& exitCode) {
  if (!m_process.waitForFinished(kWaitMs)) return false;
  // A crash is reported as -1, so it can't pass for an exit code of 0.
  exitCode = m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
  return true;
}

void HostProgram::kill() {
  if (m_process.state() == QProcess::NotRunning) return;
  m_process.kill();
  // Waits for the end so that the next host doesn't meet a dying one.
  m_process.waitForFinished(kWaitMs);
}

void HostProgram::terminate() {
  m_process.terminate();
}

QString SocketFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
      .filePath(QStringLiteral("drawvane"));
}

}  // namespace dvn::bus::e2e
