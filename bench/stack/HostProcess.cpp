/*
 * Runs the engine in a child process: the constructor starts this same executable with --serve,
 * ServeEngine prints a line once the bus host is serving, and attach waits for that line before
 * connecting.
 */
#include "bench/stack/HostProcess.h"

#include <QCoreApplication>
#include <cstdio>

#include "host/bus/proxy/BusLocator.h"
#include "host/bus/service/BusHost.h"
#include "host/model/Engine.h"

namespace dvn::bench {
namespace {
constexpr int kStartMs = 10000;
}

int ServeEngine() {
  bus::BusHost host(model::CreateApplication());
  QString error;
  if (host.start(error) != bus::BusHost::Start::Serving) {
    std::fprintf(stderr, "host: %s\n", qPrintable(error));
    return 1;
  }
  std::printf("serving\n");
  // A piped stdout is buffered, so without the flush the line would stay here while exec runs and
  // attach would wait for nothing.
  std::fflush(stdout);
  return QCoreApplication::exec();
}

HostProcess::HostProcess() {
  m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  m_process.start(QCoreApplication::applicationFilePath(), {"--serve"});
}

api::ApplicationPtr HostProcess::attach() {
  while (m_process.waitForReadyRead(kStartMs)) {
    if (m_process.readLine().trimmed() == "serving") return bus::BusLocator().Attach();
  }
  return nullptr;
}

HostProcess::~HostProcess() {
  if (m_process.state() == QProcess::NotRunning) return;
  m_process.kill();
  m_process.waitForFinished(kStartMs);
}

}  // namespace dvn::bench
