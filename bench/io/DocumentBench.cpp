#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>

#include "bench/io/DrawingData.h"
#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Pages.h"
#include "host/formula/Parser.h"
#include "host/io/DocumentWriter.h"
#include "host/model/Engine.h"

namespace dvn::bench {
namespace {

constexpr int kShapes = 10000;

// The drawing, written once, and its formulas.
struct Drawing {
  Drawing() : data(drawingData(kShapes)), formulas(formulasOf(data)) {
    folder = std::filesystem::temp_directory_path() / ("io-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    path = (folder / "drawing.dvg").string();
    io::writeDocument(data, path);
  }
  ~Drawing() { std::filesystem::remove_all(folder); }

  io::DocumentData data;
  std::vector<std::string> formulas;
  std::filesystem::path folder;
  std::string path;
};

const Drawing& drawing() {
  static const Drawing instance;
  return instance;
}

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

// Bytes the heap holds, as glibc counts them.
std::size_t heapInUse() {
  const struct mallinfo2 info = ::mallinfo2();
  return info.uordblks + info.hblkhd;
}

// What an open document holds per shape, counted by the allocator, not estimated.
void memoryPerShape(benchmark::State& state, const std::string& path, int shapes) {
  auto app = model::CreateApplication();
  for (auto _ : state) {
    state.PauseTiming();
    ::malloc_trim(0);
    const std::size_t before = heapInUse();
    state.ResumeTiming();
    auto doc = app->Documents()->Open(path);
    state.PauseTiming();
    state.counters["bytes_per_shape"] =
        static_cast<double>(heapInUse() - before) / static_cast<double>(shapes);
    doc->Close();
    state.ResumeTiming();
  }
}

void MemoryPerShape(benchmark::State& state) {
  memoryPerShape(state, drawing().path, kShapes);
}

// Rectangles as the host draws them, saved and opened again.
void MemoryPerDrawnShape(benchmark::State& state) {
  static const std::string path = [] {
    auto app = model::CreateApplication();
    auto doc = app->Documents()->Add("");
    auto page = app->ActivePage();
    for (int i = 0; i < kShapes; ++i)
      page->DrawRectangle(i % 100, i / 100, i % 100 + 1, i / 100 + 1);
    const std::string file = (drawing().folder / "drawn.dvg").string();
    doc->SaveAs(file);
    return file;
  }();
  memoryPerShape(state, path, kShapes);
}

void PugixmlParse(benchmark::State& state) {
  const std::string& path = drawing().path;
  for (auto _ : state) {
    pugi::xml_document xml;
    benchmark::DoNotOptimize(xml.load_file(path.c_str()));
  }
}

void ParseFormulas(benchmark::State& state) {
  const std::vector<std::string>& formulas = drawing().formulas;
  for (auto _ : state) {
    for (const std::string& text : formulas) {
      benchmark::DoNotOptimize(formula::parseFormula(text));
    }
  }
  state.counters["formulas"] = static_cast<double>(drawing().formulas.size());
}

void SaveDocument(benchmark::State& state) {
  auto app = model::CreateApplication();
  auto doc = app->Documents()->Open(drawing().path);
  std::string path = (drawing().folder / "saved.dvg").string();
  for (auto _ : state) doc->SaveAs(path);
}

// The same elements and attributes as the document writer puts in the file.
void appendShape(pugi::xml_node parent, const io::ShapeData& shape) {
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
    for (const io::ShapeData& shape : data.pages[0].shapes) appendShape(page, shape);
    xml.save_file(path.c_str(), " ", pugi::format_indent | pugi::format_attribute_single_quote);
  }
}

BENCHMARK(LoadDocument)->Name("load/document")->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryPerShape)->Name("load/memory_per_shape")->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryPerDrawnShape)->Name("load/memory_per_drawn_shape")->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlParse)->Name("load/pugixml_parse")->Unit(benchmark::kMillisecond);
BENCHMARK(ParseFormulas)->Name("load/formula_parse")->Unit(benchmark::kMillisecond);
BENCHMARK(SaveDocument)->Name("save/document")->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlWrite)->Name("save/pugixml_write")->Unit(benchmark::kMillisecond);

// Prints the table, then how the whole load and save compare with their unavoidable parts.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) m_ms[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    double parts = m_ms["load/pugixml_parse"] + m_ms["load/formula_parse"];
    std::printf(
        "\nload of %d shapes x 20 formulas: %.1f ms; pugixml %.1f ms + formula parser %.1f ms = "
        "%.1f ms; ratio %.2f (goal <= 1.5)\n",
        kShapes, m_ms["load/document"], m_ms["load/pugixml_parse"], m_ms["load/formula_parse"],
        parts, m_ms["load/document"] / parts);
    std::printf("save: %.1f ms; pugixml alone %.1f ms; ratio %.2f (goal <= 1.5)\n",
                m_ms["save/document"], m_ms["save/pugixml_write"],
                m_ms["save/document"] / m_ms["save/pugixml_write"]);
  }

 private:
  std::map<std::string, double> m_ms;
};

}  // namespace
}  // namespace dvn::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  dvn::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
