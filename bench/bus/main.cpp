/*
 * Starts a headless host as a child process, waits until it can be reached, and runs the bus
 * benchmarks against it. The read-back checks need the finished runs, and the memory measurement
 * needs the host still alive, so both come before it is terminated.
 */
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <cstdio>

#include "bench/bus/BusBench.h"
#include "bench/bus/HostMemory.h"
#include "bench/bus/RatioReporter.h"
#include "host/bus/proxy/BusLocator.h"

namespace {

constexpr int kStartTimeoutMs = 10000;

dvn::api::ApplicationPtr AttachWhenServing() {
  const QDeadlineTimer deadline(kStartTimeoutMs);
  // The host needs time to appear on the bus, so a null handle means try again after 20 ms, until
  // the timeout.
  while (!deadline.hasExpired()) {
    if (auto app = dvn::bus::BusLocator().Attach()) return app;
    QThread::msleep(20);
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QProcess host;
  host.setProcessChannelMode(QProcess::ForwardedChannels);
  host.start(QStringLiteral(DVN_HOST_PROGRAM), {QStringLiteral("--headless")});
  dvn::api::ApplicationPtr remote = AttachWhenServing();
  if (!remote) {
    std::fprintf(stderr, "bus_bench: no host serving; run it through bench/bus/run\n");
    return 1;
  }
  dvn::bus::bench::SetRemoteApplication(remote);
  dvn::bus::bench::RatioReporter reporter("bus",
                                          {{"FormulaWriteOverBus", "SocketRoundTrip"},
                                           {"StackOverBus", "StackInProcess"},
                                           {"FormulaWriteOverBus", "FormulaWriteInProcess"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // With & both calls are made, so memory is still measured when a read-back check fails.
  const bool right =
      dvn::bus::bench::CheckReadBacks() &
      dvn::bus::bench::MeasureHostMemory(*remote, static_cast<pid_t>(host.processId()));
  // The handle is held in a static, which would otherwise be destroyed after main has ended and
  // the QCoreApplication is gone.
  dvn::bus::bench::SetRemoteApplication(nullptr);
  host.terminate();
  host.waitForFinished();
  return right && !reporter.failed() ? 0 : 1;
}
