#include <benchmark/benchmark.h>

#include <string>

#include "bench/bus/BusBench.h"
#include "bench/bus/EchoPeer.h"
#include "bench/bus/StackSequence.h"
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
    next ^= 1;
  }
  document->CloseDiscarding();
}

void StackSequence(benchmark::State& state, api::Application& app) {
  for (auto _ : state) {
    state.PauseTiming();
    const api::DocumentPtr document = app.Documents()->Add("");
    state.ResumeTiming();
    RunStackSequence(app);
    state.PauseTiming();
    document->CloseDiscarding();
    state.ResumeTiming();
  }
}

void FormulaWriteOverBus(benchmark::State& state) {
  FormulaWrite(state, *Remote());
}

void FormulaWriteInProcess(benchmark::State& state) {
  FormulaWrite(state, *model::CreateApplication());
}

void StackOverBus(benchmark::State& state) {
  StackSequence(state, *Remote());
}

void StackInProcess(benchmark::State& state) {
  StackSequence(state, *model::CreateApplication());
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

}  // namespace dvn::bus::bench
