#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/formula/StackDocument.h"
#include "bench/formula/StackGraph.h"
#include "bench/peers/FlatEvaluator.h"
#include "bench/peers/TinyParser.h"
#include "bench/summary/Summary.h"
#include "host/formula/Parser.h"
#include "host/formula/Units.h"

namespace dvn::bench {
namespace {

std::vector<std::string> shapesOfTheStack(int n) {
  std::vector<std::string> out{"Sheet.2"};
  for (int k = 1; k < n; ++k) out.push_back("Sheet." + std::to_string(5 + k));
  return out;
}

// The sum of the positions and sizes of every shape, the cover and the label, for comparing
// with the spreadsheet peer.
double checksum(int n, const StackDocument& doc) {
  double sum = doc.number("Sheet.3", "Width") + doc.number("Sheet.3", "PinY") +
               doc.number("Sheet.5", "Width");
  for (const std::string& s : shapesOfTheStack(n)) {
    for (const char* cell : {"PinX", "PinY", "Width", "Height"}) sum += doc.number(s, cell);
  }
  return sum;
}

// The cells the rotating edits write, each in turn, and the values each takes in turn: every
// edit gives its cell a value other than the one it had, so that its dependents are recomputed.
struct Edit {
  const char* shape;
  const char* cell;
  double values[3];
};

std::vector<Edit> rotatingEdits(int n) {
  return {{kStackGroup, "Width", {wideWidth(n), narrowWidth(n), (n * 0.75) * kStackPitch}},
          {kStackGroup, "Height", {0.5, 0.55, 0.45}},
          {kStackGroup, "Prop.Spacing", {0.2, 0.25, 0.15}},
          {"Sheet.2", "Width", {1, 1.1, 0.9}}};
}

// The stack in the engine, the edited cells holding constants.
struct EngineStack {
  explicit EngineStack(int n) : doc(variableHorizontalStack(n)) {
    for (const Edit& e : rotatingEdits(n)) {
      cells.push_back(doc.cell(e.shape, e.cell));
      texts.push_back({});
      for (double v : e.values) texts.back().push_back(formula::shortestNumberText(v));
      doc.store.setFormula(cells.back(), texts.back()[0], true);
    }
  }
  // Edit k of the rotation; out of line, so that a profile can count the edits alone.
  [[gnu::noinline]] void edit(std::size_t k) {
    const std::size_t which = k % cells.size();
    doc.store.setFormula(cells[which], texts[which][(k / cells.size() + 1) % 3], true);
  }

  StackDocument doc;
  std::vector<formula::CellId> cells;
  std::vector<std::vector<std::string>> texts;
};

// The same stack in the floor.
struct FloorStack {
  explicit FloorStack(int n) : graph(variableHorizontalStack(n)), edits(rotatingEdits(n)) {
    for (const Edit& e : edits) {
      cells.push_back(graph.cell(e.shape, e.cell));
      graph.makeInput(cells.back(), e.values[0]);
    }
  }
  [[gnu::noinline]] void edit(std::size_t k) {
    const std::size_t which = k % cells.size();
    graph.set(cells[which], edits[which].values[(k / cells.size() + 1) % 3]);
  }

  flat::Graph graph;
  std::vector<Edit> edits;
  std::vector<int> cells;
};

void engineRotating(benchmark::State& state) {
  EngineStack stack(static_cast<int>(state.range(0)));
  std::size_t k = 0;
  std::size_t evaluated = 0;
  for (auto _ : state) {
    stack.edit(k++);
    evaluated += stack.doc.store.evaluationCount();
  }
  state.counters["cells"] = static_cast<double>(evaluated) / static_cast<double>(k);
}

void floorRotating(benchmark::State& state) {
  FloorStack stack(static_cast<int>(state.range(0)));
  std::size_t k = 0;
  std::size_t evaluated = 0;
  for (auto _ : state) {
    stack.edit(k);
    evaluated += stack.graph.dependents(stack.cells[k++ % stack.cells.size()]);
  }
  state.counters["cells"] = static_cast<double>(evaluated) / static_cast<double>(k);
}

// One cell changed again and again, between two widths: the engine keeps the order it sorted
// for it, and about two thirds of the stack keep their values.
void engineCached(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  StackDocument doc(variableHorizontalStack(n));
  const formula::CellId width = doc.cell(kStackGroup, "Width");
  const std::string widths[2] = {formula::shortestNumberText(narrowWidth(n)),
                                 formula::shortestNumberText(wideWidth(n))};
  std::size_t i = 0;
  std::size_t evaluated = 0;
  for (auto _ : state) {
    doc.store.setFormula(width, widths[i++ & 1]);
    evaluated += doc.store.evaluationCount();
  }
  state.counters["cells"] = static_cast<double>(evaluated) / static_cast<double>(i);
  doc.store.setFormula(width, widths[1]);
  state.counters["check"] = checksum(n, doc);
}

void floorCached(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  flat::Graph graph(variableHorizontalStack(n));
  const int width = graph.cell(kStackGroup, "Width");
  graph.makeInput(width, wideWidth(n));
  const double widths[2] = {narrowWidth(n), wideWidth(n)};
  std::size_t i = 0;
  for (auto _ : state) graph.set(width, widths[i++ & 1]);
  state.counters["cells"] = static_cast<double>(graph.dependents(width));
}

// Runs the rotation on both and compares every cell the floor computes exactly after each edit.
bool sameResults(int n) {
  EngineStack engine(n);
  FloorStack floor(n);
  std::size_t compared = 0;
  std::string wrong;
  for (std::size_t k = 0; k <= 12 && wrong.empty(); ++k) {
    for (const StackWrite& w : variableHorizontalStack(n)) {
      const int c = floor.graph.cell(w.shape, w.cell);
      const formula::Value& v = engine.doc.store.value(engine.doc.cell(w.shape, w.cell));
      if (!floor.graph.exact(c) || v.isString()) continue;
      ++compared;
      const double f = floor.graph.value(c);
      if (std::abs(v.number - f) > 1e-9 * std::max(1.0, std::abs(f))) {
        wrong = w.shape + "!" + w.cell + " after edit " + std::to_string(k) + ": engine " +
                formula::shortestNumberText(v.number) + ", floor " + formula::shortestNumberText(f);
      }
    }
    engine.edit(k);
    floor.edit(k);
  }
  return summary::Check("formula", "floor and engine agree at " + std::to_string(n) + " copies",
                        wrong.empty() && compared > 0,
                        wrong.empty() ? std::to_string(compared) + " values compared" : wrong);
}

std::vector<std::string> formulaTexts() {
  std::vector<std::string> out;
  for (const StackWrite& w : variableHorizontalStack(50)) out.push_back(w.formula);
  return out;
}

void engineParse(benchmark::State& state) {
  const std::vector<std::string> texts = formulaTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(formula::parseFormula(text));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void tinyParse(benchmark::State& state) {
  const std::vector<std::string> texts = formulaTexts();
  static const double unbound = 0;
  const tiny::Resolver resolve = [](std::string_view, std::string_view) { return &unbound; };
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(tiny::parse(text, resolve));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

BENCHMARK(engineRotating)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(floorRotating)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(engineCached)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(floorCached)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(engineParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(tinyParse)->Unit(benchmark::kMicrosecond);

// The stack of n shapes for the spreadsheet peer: the two widths, then one line per formula
// with the value the engine gave it ("text" for text).
int dumpGraph(int n) {
  const std::vector<StackWrite> writes = variableHorizontalStack(n);
  StackDocument doc(writes);
  std::printf("#widths\t%s\t%s\n", formula::shortestNumberText(narrowWidth(n)).c_str(),
              formula::shortestNumberText(wideWidth(n)).c_str());
  for (const StackWrite& w : writes) {
    const formula::Value& v = doc.store.value(doc.cell(w.shape, w.cell));
    const std::string value = v.isString() ? "text" : formula::shortestNumberText(v.number);
    std::printf("%s\t%s\t%s\t%s\n", w.shape.c_str(), w.cell.c_str(), w.formula.c_str(),
                value.c_str());
  }
  return 0;
}

// Only `count` rotating edits at n copies, in the engine or the floor, for a profiler:
// valgrind --tool=callgrind --toggle-collect='*Stack::edit*' formula_bench --edits engine 50 1000
int editsAlone(const std::string& which, int n, int count) {
  if (which == "engine") {
    EngineStack stack(n);
    for (int k = 0; k < count; ++k) stack.edit(static_cast<std::size_t>(k));
  } else {
    FloorStack stack(n);
    for (int k = 0; k < count; ++k) stack.edit(static_cast<std::size_t>(k));
  }
  return 0;
}

}  // namespace
}  // namespace dvn::bench

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--edits") == 0) {
    return dvn::bench::editsAlone(argv[2], std::stoi(argv[3]), std::stoi(argv[4]));
  }
  if (argc == 3 && std::strcmp(argv[1], "--dump-graph") == 0) {
    return dvn::bench::dumpGraph(std::stoi(argv[2]));
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bool same = true;
  for (int n : {50, 500, 5000}) same = dvn::bench::sameResults(n) && same;
  if (!same) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
