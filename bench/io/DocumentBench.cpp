/*
 * Measures how long the engine takes to open and save a large generated drawing, against a floor
 * made of the same work done by plain parts: an XML parse, one parse per distinct formula and one
 * evaluation of the cells. Before any timing, main checks that engine and floor agree on values,
 * then measures first opens in fresh child processes. The warm benchmarks follow, and the reporter
 * gathers their times by name to print the ratios. The parent's steps share one drawing, built on
 * first use and deleted at exit.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <unordered_set>

#include "bench/io/ChildProcess.h"
#include "bench/io/DrawingData.h"
#include "bench/io/HeapInUse.h"
#include "bench/peers/FlatEvaluator.h"
#include "bench/summary/Summary.h"
#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/formula/Parser.h"
#include "host/io/DocumentWriter.h"
#include "host/model/Engine.h"

namespace dvn::bench {
namespace {

constexpr int kShapes = 10000;

// Keeps the first of each text, in the order met.
std::vector<std::string> distinct(const std::vector<std::string>& texts) {
  std::unordered_set<std::string> seen;
  std::vector<std::string> out;
  for (const std::string& text : texts) {
    if (seen.insert(text).second) out.push_back(text);
  }
  return out;
}

// The drawing, written once, its distinct formula texts and its cells in the floor evaluator.
struct Drawing {
  // The members are built in the order they are declared: the formulas, the writes and the floor
  // each need what stands before them.
  Drawing()
      : data(drawingData(kShapes)),
        formulas(distinct(formulasOf(data))),
        writes(writesOf(data)),
        floor(writes) {
    // The process id keeps two runs at the same time out of each other's folder. The child modes
    // take a path instead and do not build a Drawing, so they cannot remove the parent's folder.
    folder = std::filesystem::temp_directory_path() / ("io-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    path = (folder / "drawing.dvg").string();
    io::writeDocument(data, path);
  }
  // Takes the files left by the save benchmarks along with the drawing.
  ~Drawing() { std::filesystem::remove_all(folder); }

  io::DocumentData data;
  std::vector<std::string> formulas;
  std::vector<StackWrite> writes;
  flat::Graph floor;
  std::filesystem::path folder;
  std::string path;
};

const Drawing& drawing() {
  static const Drawing instance;
  return instance;
}

// Closing happens with the clock stopped, so the next open starts without the earlier document and
// its cost stays out of the figure.
void LoadDocument(benchmark::State& state) {
  auto app = model::CreateApplication();
  const std::string& path = drawing().path;
  for (auto _ : state) {
    auto doc = app->Documents()->Open(path);
    state.PauseTiming();
    doc->Close();
    state.ResumeTiming();
  }
}

// The tree is made and freed inside the loop, so its teardown counts as well.
void PugixmlParse(benchmark::State& state) {
  const std::string& path = drawing().path;
  for (auto _ : state) {
    pugi::xml_document xml;
    benchmark::DoNotOptimize(xml.load_file(path.c_str()));
  }
}

void ParseFormulas(const std::vector<std::string>& formulas) {
  for (const std::string& text : formulas) benchmark::DoNotOptimize(formula::parseFormula(text));
}

// Repeated texts are parsed once, so the floor stands for an engine that shares parsed formulas
// between cells.
void ParseDistinctFormulas(benchmark::State& state) {
  for (auto _ : state) ParseFormulas(drawing().formulas);
  state.counters["formulas"] = static_cast<double>(drawing().formulas.size());
}

// The graph was compiled and ordered when the drawing was built; the loop times nothing but the
// evaluation. The counter is 200000 cells: 10000 shapes of 20.
void EvaluateAll(benchmark::State& state) {
  flat::Graph& floor = const_cast<Drawing&>(drawing()).floor;
  for (auto _ : state) floor.computeAll();
  state.counters["cells"] = static_cast<double>(drawing().writes.size());
}

// The document is opened once outside the loop, and each round writes the same file again.
void SaveDocument(benchmark::State& state) {
  auto app = model::CreateApplication();
  auto doc = app->Documents()->Open(drawing().path);
  std::string path = (drawing().folder / "saved.dvg").string();
  for (auto _ : state) doc->SaveAs(path);
}

// The same elements and attributes as the document writer puts in the file.
void appendShape(pugi::xml_node parent, const io::ShapeData& shape) {
  // Child shapes are not visited, which is enough here because the generated shapes have none. A
  // cell added to ShapeData in another place needs a matching step here, or the two save times
  // stop measuring the same output.
  pugi::xml_node node = parent.append_child("shape");
  node.append_attribute("id").set_value(shape.id);
  node.append_attribute("name").set_value(shape.name.c_str());
  node.append_attribute("type").set_value("shape");
  node.append_attribute("style").set_value(shape.style.c_str());
  for (const io::NamedCell& cell : shape.cells) {
    pugi::xml_node cellNode = node.append_child("cell");
    cellNode.append_attribute("n").set_value(cell.name.c_str());
    cellNode.append_attribute("f").set_value(cell.formula.c_str());
  }
  for (const io::SectionData& section : shape.sections) {
    pugi::xml_node sectionNode = node.append_child("section");
    sectionNode.append_attribute("n").set_value(section.number);
    for (const io::RowData& row : section.rows) {
      pugi::xml_node rowNode = sectionNode.append_child("row");
      if (!row.name.empty()) rowNode.append_attribute("name").set_value(row.name.c_str());
      for (const io::RowCell& cell : row.cells) {
        pugi::xml_node cellNode = rowNode.append_child("cell");
        cellNode.append_attribute("i").set_value(cell.index);
        cellNode.append_attribute("f").set_value(cell.formula.c_str());
      }
    }
  }
}

// Building the tree and writing it are both timed, since the engine's save also starts from its
// own data and not from a ready tree.
void PugixmlWrite(benchmark::State& state) {
  std::string path = (drawing().folder / "pugixml.dvg").string();
  const io::DocumentData& data = drawing().data;
  for (auto _ : state) {
    pugi::xml_document xml;
    pugi::xml_node root = xml.append_child("drawvane");
    root.append_attribute("version").set_value(1);
    root.append_attribute("type").set_value("drawing");
    for (const std::string& style : data.styles) {
      root.append_child("style").append_attribute("name").set_value(style.c_str());
    }
    pugi::xml_node page = root.append_child("page");
    page.append_attribute("name").set_value("Page-1");
    // The generated drawing has one page, so the first is the whole of it.
    for (const io::ShapeData& shape : data.pages[0].shapes) appendShape(page, shape);
    xml.save_file(path.c_str(), " ", pugi::format_indent | pugi::format_attribute_single_quote);
  }
}

// Finalize() looks the times up by these names and prints them as milliseconds, so a changed name
// or unit must be changed there too.
BENCHMARK(LoadDocument)->Name("load/document")->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlParse)->Name("load/pugixml_parse")->Unit(benchmark::kMillisecond);
BENCHMARK(ParseDistinctFormulas)->Name("load/formula_parse")->Unit(benchmark::kMillisecond);
BENCHMARK(EvaluateAll)->Name("load/evaluate")->Unit(benchmark::kMillisecond);
BENCHMARK(SaveDocument)->Name("save/document")->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlWrite)->Name("save/pugixml_write")->Unit(benchmark::kMillisecond);

double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// The timed parts stay out of line, so that a profile can count them alone.
[[gnu::noinline]] api::DocumentPtr TimedOpen(api::Application& app, const char* path) {
  return app.Documents()->Open(path);
}

// The formulas and the graph come ready from the caller, which leaves the XML parse, the formula
// parse and the evaluation as the timed work. False means the file could not be loaded.
[[gnu::noinline]] bool FloorParts(const char* path, const std::vector<std::string>& formulas,
                                  flat::Graph& floor) {
  pugi::xml_document xml;
  if (!xml.load_file(path)) return false;
  ParseFormulas(formulas);
  floor.computeAll();
  return true;
}

// One open in this fresh process, in milliseconds.
int OpenOnce(const char* path) {
  // Creating the application is left out of the time, as it is in the warm benchmark.
  auto app = model::CreateApplication();
  const auto start = std::chrono::steady_clock::now();
  auto doc = TimedOpen(*app, path);
  // The number is all this mode prints itself, because the parent reads the output with stod.
  std::printf("%.3f\n", msSince(start));
  return 0;
}

// The floor's parts once in this fresh process, in milliseconds.
int FloorOnce(const char* path) {
  // The data is generated again and not taken from the file, and the graph's constructor already
  // computes once. All of that is done before the clock starts.
  const io::DocumentData data = drawingData(kShapes);
  const std::vector<std::string> formulas = distinct(formulasOf(data));
  flat::Graph floor(writesOf(data));
  const auto start = std::chrono::steady_clock::now();
  if (!FloorParts(path, formulas, floor)) return 1;
  std::printf("%.3f\n", msSince(start));
  return 0;
}

// Takes a copy, so the caller's order survives. The list must not be empty; five values give the
// third, and an even count gives the upper of the two middle ones.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The first open in a fresh process against the floor's parts in one, medians of five each.
bool MeasureCold() {
  std::vector<double> open, floor;
  // The two kinds of run alternate, so a slow spell of the machine falls on both and not on one
  // side of the ratio.
  for (int i = 0; i < 5; ++i) {
    const auto a = RunSelf({"--open-once", drawing().path});
    const auto b = RunSelf({"--floor-once", drawing().path});
    // One failed child ends the measurement: a median of fewer runs is not reported.
    if (!a || !b) return summary::Check("io", "cold runs", false, "a child process failed");
    open.push_back(std::stod(*a));
    floor.push_back(std::stod(*b));
  }
  summary::Figure("io", "load cold (fresh process)", median(open), "ms");
  summary::Figure("io", "load floor cold (fresh process)", median(floor), "ms");
  summary::Ratio("io", "load cold, engine/floor", median(open) / median(floor), 2);
  return true;
}

// The engine's open of the drawing holds the values the floor computes, and its size per shape.
bool CheckAndWeigh() {
  const std::string& path = drawing().path;  // made before the count starts
  auto app = model::CreateApplication();
  // The application exists before this reading, so the difference is what the opened document
  // adds.
  const std::size_t before = HeapInUse();
  auto doc = app->Documents()->Open(path);
  const std::size_t held = HeapInUse() - before;
  summary::Figure("io", "engine heap per shape of 20 cells", static_cast<double>(held) / kShapes,
                  "bytes", 2048);
  // Pages are counted from 1 here.
  const api::ShapesPtr shapes = doc->Pages()->Item(1)->Shapes();
  const flat::Graph& floor = drawing().floor;
  std::size_t compared = 0;
  std::string wrong;
  for (const StackWrite& w : drawing().writes) {
    const int c = floor.cell(w.shape, w.cell);
    // Cells with text, with functions the floor lacks, or on or behind a cycle have no floor value
    // to compare.
    if (!floor.exact(c)) continue;
    const double engine = shapes->ItemByName(w.shape)->Cells(w.cell)->ResultIU();
    ++compared;
    // The tolerance is relative above 1 and absolute below it: an engine value of 200 may differ
    // by 2e-7, one of 0.01 by 1e-9.
    if (std::abs(engine - floor.value(c)) > 1e-9 * std::max(1.0, std::abs(engine))) {
      wrong = w.shape + "!" + w.cell + ": engine " + std::to_string(engine) + ", floor " +
              std::to_string(floor.value(c));
      break;
    }
  }
  doc->Close();
  // Without the count, a drawing where each cell was skipped would pass.
  return summary::Check("io", "engine and floor agree on the loaded drawing",
                        wrong.empty() && compared > 0,
                        wrong.empty() ? std::to_string(compared) + " values compared" : wrong);
}

// Prints the table, then how the whole load and save compare with their unavoidable parts.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Aggregates such as mean and median are passed over. When a benchmark is repeated, its last
      // run is the one kept.
      if (run.run_type == Run::RT_Iteration) m_ms[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    // A name that did not run, for example because of a filter, reads as 0 here.
    const double floor =
        m_ms["load/pugixml_parse"] + m_ms["load/formula_parse"] + m_ms["load/evaluate"];
    std::printf(
        "\nload of %d shapes x 20 formulas: %.1f ms; floor: pugixml %.1f ms + %zu distinct "
        "formulas parsed %.1f ms + every cell evaluated %.1f ms = %.1f ms\n",
        kShapes, m_ms["load/document"], m_ms["load/pugixml_parse"], drawing().formulas.size(),
        m_ms["load/formula_parse"], m_ms["load/evaluate"], floor);
    summary::Figure("io", "load warm", m_ms["load/document"], "ms");
    summary::Figure("io", "load floor warm", floor, "ms");
    summary::Ratio("io", "load warm, engine/floor", m_ms["load/document"] / floor, 2);
    summary::Ratio("io", "save, engine/pugixml", m_ms["save/document"] / m_ms["save/pugixml_write"],
                   1.5);
  }

 private:
  std::map<std::string, double> m_ms;
};

}  // namespace
}  // namespace dvn::bench

int main(int argc, char** argv) {
  // The child modes come before the benchmark library is set up, so it does not see their flags
  // and adds nothing to the output the parent parses.
  if (argc == 3 && std::strcmp(argv[1], "--open-once") == 0) return dvn::bench::OpenOnce(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "--floor-once") == 0) return dvn::bench::FloorOnce(argv[2]);
  // Leaves the generated drawing at the given path, for use outside this program.
  if (argc == 3 && std::strcmp(argv[1], "--write-drawing") == 0) {
    dvn::io::writeDocument(dvn::bench::drawingData(dvn::bench::kShapes), argv[2]);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The check goes first: times are worth printing only if both sides compute the same values.
  // Either failure ends the program with 1 before a benchmark runs.
  if (!dvn::bench::CheckAndWeigh() || !dvn::bench::MeasureCold()) return 1;
  dvn::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
