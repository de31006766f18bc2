/*
 * Times a single formula write and a whole stack build, over the bus and in-process, beside a bare
 * socket round trip. The benchmarks leave what they read back in function-local statics, which
 * outlive the library's repeated calls, and CheckReadBacks compares these after the runs.
 * SetRemoteApplication must be called first, because the bus benchmarks dereference that handle
 * without testing it.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bus/BusBench.h"
#include "bench/bus/EchoPeer.h"
#include "bench/bus/StackSequence.h"
#include "bench/stack/ReadBack.h"
#include "bench/summary/Summary.h"
#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/model/Engine.h"

namespace dvn::bus::bench {
namespace {

api::ApplicationPtr& Remote() {
  static api::ApplicationPtr app;
  return app;
}

// What the runs read back: each stack sequence's shapes (the first run's lines, and whether the
// later runs gave the same), and whether every written cell held its last formula's value.
struct ReadBacks {
  std::vector<std::string> lines;
  bool same = true;
};
ReadBacks& StackRead(bool overBus) {
  static ReadBacks local, remote;
  return overBus ? remote : local;
}
// Starts true and is only ever combined with &&, so one wrong value in either formula benchmark
// keeps it false.
bool& WritesReadBack() {
  static bool right = true;
  return right;
}

void SocketRoundTrip(benchmark::State& state) {
  EchoPeer peer;
  for (auto _ : state) {
    if (!peer.roundTrip()) state.SkipWithError("the echo process is gone");
  }
}

// One formula write on a drawn shape's cell; two values so that every write changes the cell.
void FormulaWrite(benchmark::State& state, api::Application& app) {
  const api::DocumentPtr document = app.Documents()->Add("");
  const api::CellPtr cell = app.ActivePage()->DrawRectangle(1, 1, 2, 2)->Cells("PinX");
  const std::string formulas[] = {"2 in", "3 in"};
  std::size_t next = 0;
  for (auto _ : state) {
    cell->SetFormula(formulas[next]);
    // Flips between 0 and 1, so next names the formula that was not written last.
    next ^= 1;
  }
  // After "2 in" was written next is 1 and the cell must hold 2; after "3 in" it is 0 and the cell
  // must hold 3. The check sits outside the loop, so it is not timed.
  WritesReadBack() = WritesReadBack() && cell->ResultIU() == (next ? 2 : 3);
  document->CloseDiscarding();
}

void StackSequence(benchmark::State& state, api::Application& app, ReadBacks& read) {
  for (auto _ : state) {
    // Creating the document, reading it back and closing it are kept off the clock; only the stack
    // calls are timed. Each iteration gets a new document, so shapes do not pile up from one to
    // the next.
    state.PauseTiming();
    const api::DocumentPtr document = app.Documents()->Add("");
    state.ResumeTiming();
    RunStackSequence(app);
    state.PauseTiming();
    std::vector<std::string> lines = dvn::bench::ReadBack(*app.ActivePage());
    // The first sequence becomes the reference, and later ones, also those of later calls, are
    // compared with it.
    if (read.lines.empty())
      read.lines = std::move(lines);
    else
      read.same = read.same && lines == read.lines;
    document->CloseDiscarding();
    state.ResumeTiming();
  }
}

void FormulaWriteOverBus(benchmark::State& state) {
  FormulaWrite(state, *Remote());
}

void FormulaWriteInProcess(benchmark::State& state) {
  // The temporary handle lives until the end of this full expression, which keeps the application
  // alive for the whole benchmark.
  FormulaWrite(state, *model::CreateApplication());
}

void StackOverBus(benchmark::State& state) {
  StackSequence(state, *Remote(), StackRead(true));
}

void StackInProcess(benchmark::State& state) {
  StackSequence(state, *model::CreateApplication(), StackRead(false));
}

BENCHMARK(SocketRoundTrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(FormulaWriteOverBus)->Unit(benchmark::kMicrosecond);
BENCHMARK(FormulaWriteInProcess)->Unit(benchmark::kMicrosecond);
BENCHMARK(StackOverBus)->Unit(benchmark::kMillisecond);
BENCHMARK(StackInProcess)->Unit(benchmark::kMillisecond);

}  // namespace

void SetRemoteApplication(api::ApplicationPtr app) {
  Remote() = std::move(app);
}

bool CheckReadBacks() {
  namespace summary = dvn::bench::summary;
  const ReadBacks& local = StackRead(false);
  const ReadBacks& remote = StackRead(true);
  const std::string difference = dvn::bench::FirstDifference(local.lines, remote.lines);
  // The checks are joined with & rather than &&, so each one is recorded even when another fails.
  return summary::Check("bus", "every written cell holds its last value", WritesReadBack()) &
         summary::Check("bus", "every stack sequence reads back the same",
                        local.same && remote.same) &
         summary::Check(
             "bus", "the stack sequence over the bus reads back as in-process",
             !local.lines.empty() && difference.empty(),
             difference.empty() ? std::to_string(local.lines.size()) + " shapes" : difference);
}

}  // namespace dvn::bus::bench
