#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench/formula/StackDocument.h"
#include "bench/formula/StackGraph.h"
#include "bench/peers/TinyEvaluator.h"
#include "host/formula/Parser.h"
#include "host/formula/Units.h"

namespace dvn::bench {
namespace {

std::vector<std::string> shapesOfTheStack(int n) {
  std::vector<std::string> out{"Sheet.2"};
  for (int k = 1; k < n; ++k) out.push_back("Sheet." + std::to_string(5 + k));
  return out;
}

// The sum of the positions and sizes of every shape, the cover and the label: equal sums tell
// that two evaluators computed the same stack.
template <typename Value>
double checksum(int n, Value value) {
  double sum = value("Sheet.3", "Width") + value("Sheet.3", "PinY") + value("Sheet.5", "Width");
  for (const std::string& s : shapesOfTheStack(n)) {
    for (const char* cell : {"PinX", "PinY", "Width", "Height"}) sum += value(s, cell);
  }
  return sum;
}

void engineChange(benchmark::State& state) {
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
  state.counters["check"] =
      checksum(n, [&](const std::string& s, const char* c) { return doc.number(s, c); });
}

void tinyChange(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  tiny::Graph graph(variableHorizontalStack(n));
  const int width = graph.cell(kStackGroup, "Width");
  const double widths[2] = {narrowWidth(n), wideWidth(n)};
  std::size_t i = 0;
  std::size_t evaluated = 0;
  for (auto _ : state) {
    graph.set(width, widths[i++ & 1]);
    evaluated += graph.evaluations();
  }
  state.counters["cells"] = static_cast<double>(evaluated) / static_cast<double>(i);
  graph.set(width, widths[1]);
  state.counters["check"] =
      checksum(n, [&](const std::string& s, const char* c) { return graph.value(s, c); });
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

BENCHMARK(engineChange)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(tinyChange)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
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

}  // namespace
}  // namespace dvn::bench

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--dump-graph") == 0) {
    return dvn::bench::dumpGraph(std::stoi(argv[2]));
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
