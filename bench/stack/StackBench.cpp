/*
 * Times a 50-copy stack build on the engine in this process and on one behind the session bus,
 * then reports the ratio and checks the results. For each host, BuildStacks counts the calls of
 * one untimed build, reconnects without the counter, and then prepares, builds, reads back and
 * closes a drawing per iteration. The read-back lines gather in two Built records that main
 * compares once the benchmarks have run. Started with --serve, the program acts as the bus child
 * instead.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "bench/stack/CountingHost.h"
#include "bench/stack/HostProcess.h"
#include "bench/stack/ReadBack.h"
#include "bench/summary/Summary.h"
#include "frame/MessageBox.h"
#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/FixedLocator.h"
#include "host/api/Locator.h"
#include "host/api/Pages.h"
#include "host/api/Window.h"
#include "host/model/Engine.h"
#include "stackwell/StackwellState.h"
#include "stackwell/build/BuildStack.h"
#include "stackwell/build/QuietProgress.h"

namespace dvn::bench {
namespace {

constexpr int kCopies = 50;

// Makes `app` the program's host, as the connection does at start-up.
void Connect(const api::ApplicationPtr& app) {
  api::SetLocator(std::make_shared<api::FixedLocator>(app));
  frame::dwaUnRegisterGIO();
  frame::EnsureHost();
}

// A new drawing holding the source shape, chosen for a variable-count horizontal stack.
struct Drawing {
  api::DocumentPtr document;
  stackwell::StackwellState state;
};

Drawing Prepare(api::Application& app) {
  Drawing drawing{app.Documents()->Add(""), {}};
  const api::WindowPtr window = app.ActiveWindow();
  // The corners give a shape 1 wide and 0.5 high, centred on (4, 5).
  const api::ShapePtr source = app.ActivePage()->DrawRectangle(3.5, 4.75, 4.5, 5.25);
  window->DeselectAll();
  window->Select(source, 2);
  drawing.state.StackSelection = window->Selection();
  drawing.state.stackCount = kCopies;
  drawing.state.stackSpacing = "0.1 in.";
  drawing.state.stackScattering = "0.05 in.";
  return drawing;
}

bool Build(Drawing& drawing) {
  stackwell::QuietProgress bar;
  return stackwell::BuildStack(drawing.state, bar);
}

// The host calls of one build, counted between the program and the host.
long CountHostCalls(const api::ApplicationPtr& app) {
  Drawing drawing = Prepare(*app);
  CallCount count;
  // Only the connection gets the counting wrapper; Prepare and the closing call use the plain
  // handle and add nothing. Connecting may itself call the host, so the count is set back to zero
  // just before the build.
  Connect(CountingApplication(app, count));
  count.calls = 0;
  const bool built = Build(drawing);
  drawing.document->CloseDiscarding();
  // A real count is not negative, so -1 marks a build that failed.
  return built ? count.calls : -1;
}

// What every build of one host read back: the first build's lines, and whether each later build
// read back the same.
struct Built {
  std::vector<std::string> lines;
  bool same = true;
};

void BuildStacks(benchmark::State& state, const api::ApplicationPtr& app, Built& built) {
  if (!app) {
    state.SkipWithError("no host");
    return;
  }
  const long calls = CountHostCalls(app);
  // Puts the plain host back in place of the counting one, so the timed builds do not pay for the
  // counter.
  Connect(app);
  for (auto _ : state) {
    // Preparing, reading back and closing stay outside the clock; over the bus they would add many
    // calls of their own to the figure.
    state.PauseTiming();
    Drawing drawing = Prepare(*app);
    state.ResumeTiming();
    if (!Build(drawing)) state.SkipWithError("the stack was not built");
    state.PauseTiming();
    std::vector<std::string> lines = ReadBack(*app->ActivePage());
    // The library may call this function several times with growing iteration counts. `built`
    // belongs to the caller and outlives those calls, so each later build is compared with the
    // very first lines, not just with those of its own call.
    if (built.lines.empty())
      built.lines = std::move(lines);
    else
      built.same = built.same && lines == built.lines;
    drawing.document->CloseDiscarding();
    state.ResumeTiming();
  }
  state.counters["host_calls"] = static_cast<double>(calls);
}

// Prints the runs and keeps their times, for the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // A failed run leaves no time behind, so ratio finds nothing for it; a later run of the same
      // name replaces the earlier time.
      if (!run.error_occurred) m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
      m_failed = m_failed || run.error_occurred;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::optional<double> ratio(const std::string& slow, const std::string& fast) const {
    const auto s = m_times.find(slow), f = m_times.find(fast);
    // With 200 ms for `slow` and 50 ms for `fast` the ratio is 4. A missing time, as when a
    // command-line filter left one benchmark out, or a zero divisor gives no ratio.
    if (s == m_times.end() || f == m_times.end() || f->second == 0) return std::nullopt;
    return s->second / f->second;
  }
  bool failed() const { return m_failed; }

 private:
  std::map<std::string, double> m_times;
  bool m_failed = false;
};

}  // namespace
}  // namespace dvn::bench

int main(int argc, char** argv) {
  // Checked before anything else is set up: the child needs no widgets and must not start a child
  // of its own.
  if (argc > 1 && std::strcmp(argv[1], "--serve") == 0) {
    QCoreApplication app(argc, argv);
    return dvn::bench::ServeEngine();
  }
  // Qt reads the platform when the application object is constructed, so this has to come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir profile;  // the default separators, whatever the user's profile says
  qputenv("XDG_CONFIG_HOME", profile.path().toUtf8());
  // Answers each message at once, so that no box waits for a person in the middle of a run; the
  // text still reaches stderr.
  dvn::frame::MessageBox::setInterceptor(
      [](const dvn::frame::MessageRequest& request) -> std::optional<std::int16_t> {
        std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        return dvn::frame::kAnswerOk;
      });
  benchmark::Initialize(&argc, argv);
  const dvn::api::ApplicationPtr engine = dvn::model::CreateApplication();
  // Declared before `served`, so on leaving main the bus handle is released before the child is
  // killed. The child inherits the environment set above.
  dvn::bench::HostProcess host;
  const dvn::api::ApplicationPtr served = host.attach();
  dvn::bench::Built local, remote;
  benchmark::RegisterBenchmark("BM_VariableStack50_InProcess", [&](benchmark::State& state) {
    dvn::bench::BuildStacks(state, engine, local);
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_VariableStack50_Bus", [&](benchmark::State& state) {
    dvn::bench::BuildStacks(state, served, remote);
  })->Unit(benchmark::kMillisecond);
  dvn::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The names must match the registered ones exactly, since the times are looked up by them.
  if (const auto ratio = reporter.ratio("BM_VariableStack50_Bus", "BM_VariableStack50_InProcess"))
    dvn::bench::summary::Figure("stack", "50-copy stack build, bus/in-process", *ratio, "x");
  benchmark::Shutdown();
  namespace summary = dvn::bench::summary;
  const std::string difference = dvn::bench::FirstDifference(local.lines, remote.lines);
  // The single & evaluates every operand, so each check is printed and recorded even after one has
  // failed; && would stop at the first. The last check also demands lines, because two empty
  // read-backs would otherwise count as equal.
  const bool same =
      summary::Check("stack", "every in-process build reads back the same", local.same) &
      summary::Check("stack", "every build over the bus reads back the same", remote.same) &
      summary::Check("stack", "every build ran", !reporter.failed()) &
      summary::Check(
          "stack", "the stack over the bus reads back as in-process",
          !local.lines.empty() && difference.empty(),
          difference.empty() ? std::to_string(local.lines.size()) + " shapes" : difference);
  return same ? 0 : 1;
}
