/*
 * Runs the Rowkeeper benchmarks or, with --serve as the first argument, serves an engine and does
 * nothing else. The normal run writes a stencil into a temporary folder, creates one application
 * in its own process, attaches to another through HostProcess, and registers the runners on them.
 * RatioReporter then compares chosen pairs, and its verdict becomes the exit code.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "bench/bus/RatioReporter.h"
#include "bench/rowkeeper/GeneratedStencil.h"
#include "bench/rowkeeper/RowkeeperBench.h"
#include "bench/rowkeeper/TableBench.h"
#include "bench/stack/HostProcess.h"
#include "frame/MessageBox.h"
#include "host/model/Engine.h"

namespace {

using Runner = void (*)(benchmark::State&, const dvn::bench::Target&);

void Register(const std::string& name, Runner runner, const dvn::bench::Target& target,
              int iterations) {
  // The lambda runs long after Register has returned, so it holds its own copy of the target. A
  // target without an application fails its own benchmarks and lets the others run.
  benchmark::RegisterBenchmark(name.c_str(),
                               [runner, target](benchmark::State& state) {
                                 if (!target.app) {
                                   state.SkipWithError("no host");
                                   return;
                                 }
                                 runner(state, target);
                               })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(iterations);
}

}  // namespace

int main(int argc, char** argv) {
  // Tested before any other set-up, so the serving process writes no stencil and needs no display.
  if (argc > 1 && std::strcmp(argv[1], "--serve") == 0) {
    QCoreApplication app(argc, argv);
    return dvn::bench::ServeEngine();
  }
  // Has to be set before QApplication is constructed, which is when Qt picks its platform plugin.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Declared before the hosts, so the folder is removed only after they are gone.
  QTemporaryDir folder;  // the default separators and no remembered settings
  qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
  // Answers every message with OK, since a dialog would wait for a click that nobody makes.
  dvn::frame::MessageBox::setInterceptor(
      [](const dvn::frame::MessageRequest& request) -> std::optional<std::int16_t> {
        std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        return dvn::frame::kAnswerOk;
      });
  benchmark::Initialize(&argc, argv);
  const QString path = folder.filePath("bench.dvs");
  dvn::bench::WriteStencil(path);
  const dvn::bench::Target local{dvn::model::CreateApplication(), path};
  // `host` outlives `served`, because locals are destroyed in reverse order.
  dvn::bench::HostProcess host;
  const dvn::bench::Target served{host.attach(), path};

  Register("Apply_Model_InProcess", dvn::bench::ApplyThroughModel, local, 5);
  Register("Apply_Direct_InProcess", dvn::bench::ApplyDirectly, local, 5);
  Register("Load_Model_InProcess", dvn::bench::LoadThroughModel, local, 5);
  Register("Load_Direct_InProcess", dvn::bench::LoadDirectly, local, 5);
  Register("Apply_Model_Bus", dvn::bench::ApplyThroughModel, served, 2);
  Register("Apply_Direct_Bus", dvn::bench::ApplyDirectly, served, 2);
  Register("Load_Model_Bus", dvn::bench::LoadThroughModel, served, 2);
  Register("Load_Direct_Bus", dvn::bench::LoadDirectly, served, 2);
  Register("Export_Model_InProcess", dvn::bench::ExportThroughModel, local, 5);
  Register("Export_Direct_InProcess", dvn::bench::ExportDirectly, local, 5);
  Register("Import_Model_InProcess", dvn::bench::ImportThroughModel, local, 5);
  Register("ImportApply_Model_InProcess", dvn::bench::ImportAndApply, local, 5);
  Register("Import_Direct_InProcess", dvn::bench::ImportDirectly, local, 5);
  // A fixed iteration count becomes part of a benchmark's name, so a count changed in a Register
  // call has to be changed in these strings too, or the pair no longer matches.
  dvn::bus::bench::RatioReporter reporter(
      "rowkeeper",
      {
          {"Apply_Model_InProcess/iterations:5", "Apply_Direct_InProcess/iterations:5"},
          {"Load_Model_InProcess/iterations:5", "Load_Direct_InProcess/iterations:5"},
          {"Apply_Model_Bus/iterations:2", "Apply_Direct_Bus/iterations:2"},
          {"Load_Model_Bus/iterations:2", "Load_Direct_Bus/iterations:2"},
          {"Apply_Model_Bus/iterations:2", "Apply_Model_InProcess/iterations:5"},
          {"Export_Model_InProcess/iterations:5", "Export_Direct_InProcess/iterations:5"},
          {"Import_Model_InProcess/iterations:5", "Import_Direct_InProcess/iterations:5"},
          {"ImportApply_Model_InProcess/iterations:5", "Import_Direct_InProcess/iterations:5"},
      });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.failed() ? 1 : 0;
}
