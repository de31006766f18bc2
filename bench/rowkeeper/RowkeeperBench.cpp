/*
 * Times adding five properties to 1000 masters and loading their definitions, through the
 * Rowkeeper model and by bare host calls. A benchmark first runs its work once on a counting host
 * to fill the host_calls counter, then repeats it on the plain host under the timer. The model
 * finds its host through the process-wide locator, so Connect has to run before Load and again
 * when the host changes. Runs work on copies of the stencil, and the checks on what the model did
 * stay outside the timed stretch.
 */
#include "bench/rowkeeper/RowkeeperBench.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/rowkeeper/GeneratedStencil.h"
#include "bench/stack/CountingHost.h"
#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/FixedLocator.h"
#include "host/api/HostError.h"
#include "host/api/Locator.h"
#include "host/api/Masters.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/api/UndoScope.h"
#include "rowkeeper/ApplyChanges.h"
#include "rowkeeper/CPTools.h"
#include "rowkeeper/LoadProgress.h"
#include "rowkeeper/LoadSteps.h"
#include "rowkeeper/QuietProgress.h"
#include "rowkeeper/RowkeeperState.h"

namespace dvn::bench {
namespace {

using api::section::Prop;
using rowkeeper::RowkeeperState;

// Makes `app` the program's host, as the connection does at start-up.
void Connect(const api::ApplicationPtr& app) {
  // The locator goes in first, so that the host set up after the old registration is dropped is
  // `app` and not the one before it.
  api::SetLocator(std::make_shared<api::FixedLocator>(app));
  frame::dwaUnRegisterGIO();
  frame::EnsureHost();
}

// Passes over a null document. Only HostError is swallowed, so a failed closing does not spoil a
// run whose work is done.
void Close(const api::DocumentPtr& doc) {
  try {
    if (doc) doc->Close();
  } catch (const api::HostError&) {
    // left open in the host; the next iteration works on a copy of its own
  }
}

bool Load(RowkeeperState& state, const QString& path) {
  rowkeeper::QuietProgress progress;
  state.DocumentType = rowkeeper::kStencilFile;
  state.DocumentName = path;
  // Every run loads the same path, so the rows one of them adds must not reach the file the next
  // one opens.
  state.ModifyOriginal = false;
  return rowkeeper::LoadMasterNames(state, progress) &&
         rowkeeper::LoadPropertyDefs(state, progress);
}

bool Loaded(RowkeeperState& state) {
  if (state.AllMasters().Count() != kMasters) return false;
  if (state.AllPropDefs().Count() != kRowsPerMaster) return false;
  // Equal rows of different masters share one definition: the stencil's 20,000 rows give 20
  // definitions, each bound to all 1000 masters.
  for (const auto& entry : state.AllPropDefs()) {
    if (entry.item->Masters().Count() != kMasters) return false;
  }
  return true;
}

// The new definitions on every master, as the property dialog binds them; then the apply.
bool AddAndApply(RowkeeperState& state) {
  for (int i = 0; i < kNewRows; ++i) {
    rowkeeper::CPropertyDef* def = nullptr;
    for (const QString& name : state.SelectedMasterNames) {
      // Add runs once per master, but the properties below are set once, on the pointer from the
      // last call. That reaches every master only because they share the definition of that name.
      def = state.AllPropDefs().Add(NewRowName(i), state.AllMasters().Item(name));
      state.AllMasters().AddPropRef(name, def, false);
    }
    // Needs at least one selected master name, since `def` gets its value in the loop above; both
    // callers run Load first.
    def->Label = NewRowLabel(i);
    def->PropType = rowkeeper::proptype::Number;
    def->Units = api::units::Millimetres;
    def->setValue(rowkeeper::PropertyValue::Number(kNewValue));
  }
  rowkeeper::QuietProgress progress;
  return rowkeeper::ApplyChanges(state, progress);
}

std::vector<std::string> NewRowFormulas() {
  std::vector<std::string> formulas;
  for (int i = 0; i < kNewRows; ++i) {
    // One string per cell, in cell order 0 to 7. Text is given as a quoted formula, and the first
    // entry repeats kNewValue as literal text, so the two have to change together.
    const std::vector<std::string> row = {
        "12.5 mm", "\"\"", rowkeeper::QuotedText(NewRowLabel(i)).toStdString(), "\"\"", "\"\"", "2",
        "FALSE",   "FALSE"};
    formulas.insert(formulas.end(), row.begin(), row.end());
  }
  return formulas;
}

void WriteDirectly(const api::DocumentPtr& doc) {
  // Built on the first call, which is the counted run, so the timed runs only reuse it.
  static const std::vector<std::string> formulas = NewRowFormulas();
  const api::MastersPtr masters = doc->Masters();
  const int count = masters->Count();
  const api::UndoScope step(doc, "Change Properties");  // as the apply does: one step
  for (int m = 1; m <= count; ++m) {
    const api::MasterPtr copy = masters->Item(m)->Open();
    const api::ShapePtr shape = copy->Shapes()->Item(1);
    std::vector<api::SRC> cells;
    for (int i = 0; i < kNewRows; ++i) {
      // The returned index is used and not `i`, because the master already has 20 rows. Five rows
      // of eight cells give 40 addresses, in the same order as the 40 formulas they are paired
      // with.
      const int row = shape->AddNamedRow(Prop, NewRowName(i).toStdString(), 0);
      for (int c = 0; c < 8; ++c) cells.push_back({Prop, row, c});
    }
    shape->SetFormulas(cells, formulas, api::kSetFormulasForce);
    copy->Close();
  }
}

// The rows read, or -1 when a master lacks its rows.
long ReadDirectly(api::Application& app, const QString& path) {
  const api::DocumentPtr doc = app.Documents()->OpenEx(path.toStdString(), api::kOpenCopy);
  const api::MastersPtr masters = doc->Masters();
  const int count = masters->Count();
  long rows = 0;
  for (int m = 1; m <= count; ++m) {
    const api::MasterPtr master = masters->Item(m);
    if (master->Name().empty()) return -1;
    const api::ShapePtr shape = master->Shapes()->Item(1);
    const int rowCount = shape->RowCount(Prop);
    std::vector<api::SRC> cells;
    for (int r = 0; r < rowCount; ++r) {
      for (int c = 0; c < 8; ++c) cells.push_back({Prop, r, c});
    }
    const auto results = shape->GetResults(cells, api::kResultsAsText, {});
    for (int r = 0; r < rowCount; ++r) {
      // Results lie row after row, eight to a row: the label of row 3 is at 3 * 8 + 2 = 26. The
      // row name takes two host calls of its own for each row.
      if (!shape->CellsSRC(Prop, r, 0)->RowName().empty() && !results[r * 8 + 2].text.empty()) {
        ++rows;
      }
    }
  }
  Close(doc);
  return rows;
}

api::DocumentPtr OpenCopy(api::Application& app, const QString& path) {
  return app.Documents()->OpenEx(path.toStdString(), api::kOpenCopy);
}

// Runs `counted` once on a counting host and reports its host calls.
template <class Counted>
void CountCalls(benchmark::State& state, const Target& target, Counted counted) {
  CallCount count;
  const api::ApplicationPtr counting = CountingApplication(target.app, count);
  Connect(counting);
  if (!counted(counting, count)) state.SkipWithError("the counted run went wrong");
  state.counters["host_calls"] = static_cast<double>(count.calls);
  // The timed runs that follow must go uncounted. The wrappers also refer to the local `count`, so
  // the locator has to let go of them before the function returns.
  Connect(target.app);
}

}  // namespace

void ApplyThroughModel(benchmark::State& state, const Target& target) {
  CountCalls(state, target, [&](const api::ApplicationPtr&, CallCount& count) {
    RowkeeperState run;
    if (!Load(run, target.path)) return false;
    // Leaves the load out of host_calls; the apply and the closing of the copy are counted.
    count.calls = 0;
    const bool applied = AddAndApply(run);
    Close(run.WorkDocument);
    return applied;
  });
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<RowkeeperState>();
    if (!Load(*run, target.path)) state.SkipWithError("not loaded");
    state.ResumeTiming();
    const bool applied = AddAndApply(*run);
    state.PauseTiming();
    if (!applied || !HoldsTheNewRows(run->WorkDocument)) state.SkipWithError("rows not written");
    Close(run->WorkDocument);
    run.reset();
    state.ResumeTiming();
  }
}

void ApplyDirectly(benchmark::State& state, const Target& target) {
  CountCalls(state, target, [&](const api::ApplicationPtr& counting, CallCount& count) {
    const api::DocumentPtr doc = OpenCopy(*counting, target.path);
    count.calls = 0;
    WriteDirectly(doc);
    Close(doc);
    return true;
  });
  for (auto _ : state) {
    state.PauseTiming();
    const api::DocumentPtr doc = OpenCopy(*target.app, target.path);
    state.ResumeTiming();
    WriteDirectly(doc);
    state.PauseTiming();
    if (!HoldsTheNewRows(doc)) state.SkipWithError("rows not written");
    Close(doc);
    state.ResumeTiming();
  }
}

void LoadThroughModel(benchmark::State& state, const Target& target) {
  CountCalls(state, target, [&](const api::ApplicationPtr&, CallCount&) {
    RowkeeperState run;
    const bool loaded = Load(run, target.path) && Loaded(run);
    Close(run.WorkDocument);
    return loaded;
  });
  for (auto _ : state) {
    auto run = std::make_unique<RowkeeperState>();
    const bool loaded = Load(*run, target.path);
    state.PauseTiming();
    if (!loaded || !Loaded(*run)) state.SkipWithError("definitions not loaded");
    Close(run->WorkDocument);
    run.reset();
    state.ResumeTiming();
  }
}

void LoadDirectly(benchmark::State& state, const Target& target) {
  CountCalls(state, target, [&](const api::ApplicationPtr& counting, CallCount&) {
    return ReadDirectly(*counting, target.path) == kMasters * kRowsPerMaster;
  });
  for (auto _ : state) {
    // ReadDirectly closes its copy itself, so unlike in LoadThroughModel the closing is part of
    // the time.
    const long rows = ReadDirectly(*target.app, target.path);
    if (rows != kMasters * kRowsPerMaster) state.SkipWithError("rows not read");
  }
}

}  // namespace dvn::bench
