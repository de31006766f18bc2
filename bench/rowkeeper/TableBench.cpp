/*
 * Times the property table's way out of a loaded model as CSV and back in, next to bare CSV
 * writing and reading of the same table. The import benchmarks edit the exported bytes,
 * relabelling P07 on every master, and the model's runs then look for that edit in the change
 * summary or, after an apply, in the masters' cells. Loaded points the process-wide locator at the
 * target's host before it loads, so each benchmark starts with it.
 */
#include "bench/rowkeeper/TableBench.h"

#include <memory>
#include <utility>

#include "bench/rowkeeper/GeneratedStencil.h"
#include "frame/dvnreg.h"
#include "host/api/Cell.h"
#include "host/api/Document.h"
#include "host/api/FixedLocator.h"
#include "host/api/HostError.h"
#include "host/api/Locator.h"
#include "host/api/Masters.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "rowkeeper/ApplyChanges.h"
#include "rowkeeper/LoadProgress.h"
#include "rowkeeper/LoadSteps.h"
#include "rowkeeper/QuietProgress.h"
#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/table/ChangeSummary.h"
#include "rowkeeper/table/Csv.h"
#include "rowkeeper/table/PropertyTable.h"

namespace dvn::bench {
namespace {

using rowkeeper::RowkeeperState;

// 20,001 records: one for each row of each master, and one more.
constexpr int kRecords = 1 + kMasters * kRowsPerMaster;
// The commas on both sides tie the match to a name field followed by a label field. The new label
// holds a comma and quotes, so it has to travel as a quoted field with its quotes doubled.
const QByteArray kOldLabel = ",P07,P07,";
const QByteArray kNewLabel = ",P07,\"Seventh, \"\"renamed\"\"\",";

// A copy of the stencil loaded into a model on `target`'s host.
std::unique_ptr<RowkeeperState> Loaded(const Target& target) {
  api::SetLocator(std::make_shared<api::FixedLocator>(target.app));
  frame::dwaUnRegisterGIO();
  frame::EnsureHost();
  auto state = std::make_unique<RowkeeperState>();
  state->DocumentType = rowkeeper::kStencilFile;
  state->DocumentName = target.path;
  rowkeeper::QuietProgress progress;
  if (!rowkeeper::LoadMasterNames(*state, progress) ||
      !rowkeeper::LoadPropertyDefs(*state, progress)) {
    return nullptr;
  }
  return state;
}

void Close(const std::unique_ptr<RowkeeperState>& state) {
  try {
    if (state && state->WorkDocument) state->WorkDocument->Close();
  } catch (const api::HostError&) {
    // left open in the host; the next iteration works on a copy of its own
  }
}

// Read (and freed again) while the timing is paused.
bool HoldsEveryRecord(const QByteArray& table) {
  const rowkeeper::CsvTable read = rowkeeper::ReadCsv(table, rowkeeper::kColumnCount);
  return !read.error && read.records.size() == kRecords;
}

QByteArray EditedTable(const QByteArray& exported) {
  // `replace` works in place, so it gets a copy; it changes all 1000 matches, one per master.
  return QByteArray(exported).replace(kOldLabel, kNewLabel);
}

// Exactly the one relabelled definition is to be written, on every master.
bool ImportedTheEdit(RowkeeperState& state) {
  const QStringList changes = rowkeeper::ChangeSummary(state);
  // With 1000 masters, 999 commas part the names and one belongs to the label, which makes 1000.
  // The summary shows the label's quotes undoubled.
  return changes.size() == 1 && changes[0].startsWith("change \"Seventh, \"renamed\"\" (P07): ") &&
         changes[0].count(',') == kMasters;  // one inside the label, then between the masters
}

bool AppliedTheEdit(RowkeeperState& state) {
  // Reads the cells of the work document and not the model, so that an apply that changed only the
  // model is caught.
  const api::MastersPtr masters = state.WorkDocument->Masters();
  for (int m = 1; m <= kMasters; ++m) {
    const api::CellPtr label = masters->Item(m)->Shapes()->Item(1)->Cells("Prop.P07.Label");
    if (label->Formula() != "\"Seventh, \"\"renamed\"\"\"") return false;
  }
  return true;
}

// Times `step` on a freshly loaded model; `check` then looks at what it did, untimed.
template <class Step, class Check>
void TimeImport(benchmark::State& state, const Target& target, Step step, Check check) {
  // The table is made once, from a model of its own; the timed runs load the same file and so meet
  // the same rows.
  std::unique_ptr<RowkeeperState> first = Loaded(target);
  const QByteArray table = first ? EditedTable(rowkeeper::ExportTable(*first)) : QByteArray();
  Close(first);
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<RowkeeperState> run = Loaded(target);
    if (!run) state.SkipWithError("not loaded");
    state.ResumeTiming();
    // A null model leaves `done` false, and the test below then stops before `check` would
    // dereference it.
    const bool done = run && step(*run, table);
    state.PauseTiming();
    if (!done || !check(*run)) state.SkipWithError("the table was not imported as it says");
    Close(run);
    run.reset();
    state.ResumeTiming();
  }
}

}  // namespace

void ExportThroughModel(benchmark::State& state, const Target& target) {
  const std::unique_ptr<RowkeeperState> run = Loaded(target);
  if (!run) return state.SkipWithError("not loaded");
  for (auto _ : state) {
    const QByteArray table = rowkeeper::ExportTable(*run);
    // Parsing the 20,001 records again would otherwise count as export time.
    state.PauseTiming();
    if (!HoldsEveryRecord(table)) state.SkipWithError("not every record");
    state.ResumeTiming();
  }
  Close(run);
}

void ExportDirectly(benchmark::State& state, const Target& target) {
  const std::unique_ptr<RowkeeperState> run = Loaded(target);
  if (!run) return state.SkipWithError("not loaded");
  const QByteArray expected = rowkeeper::ExportTable(*run);
  Close(run);
  std::vector<QStringList> records;
  // The loop's range is a member of the temporary that ReadCsv returns, which stays alive until
  // the loop ends, so its fields can be moved out.
  for (rowkeeper::CsvRecord& record :
       rowkeeper::ReadCsv(expected, rowkeeper::kColumnCount).records) {
    records.push_back(std::move(record.fields));
  }
  for (auto _ : state) {
    const QByteArray table = rowkeeper::WriteCsv(records);
    state.PauseTiming();
    if (table != expected) state.SkipWithError("not the model's table");
    state.ResumeTiming();
  }
}

void ImportThroughModel(benchmark::State& state, const Target& target) {
  TimeImport(
      state, target,
      [](RowkeeperState& run, const QByteArray& table) {
        // ImportTable's result tests true when the import failed, hence the negation.
        return !rowkeeper::ImportTable(run, table);
      },
      ImportedTheEdit);
}

void ImportAndApply(benchmark::State& state, const Target& target) {
  TimeImport(
      state, target,
      [](RowkeeperState& run, const QByteArray& table) {
        rowkeeper::QuietProgress progress;
        return !rowkeeper::ImportTable(run, table) && rowkeeper::ApplyChanges(run, progress);
      },
      AppliedTheEdit);
}

void ImportDirectly(benchmark::State& state, const Target& target) {
  const std::unique_ptr<RowkeeperState> run = Loaded(target);
  if (!run) return state.SkipWithError("not loaded");
  const QByteArray table = EditedTable(rowkeeper::ExportTable(*run));
  Close(run);
  for (auto _ : state) {
    const rowkeeper::CsvTable read = rowkeeper::ReadCsv(table, rowkeeper::kColumnCount);
    qsizetype characters = 0;
    for (const rowkeeper::CsvRecord& record : read.records) {
      for (const QString& field : record.fields) characters += field.size();
    }
    // Keeps the sum in use, so the compiler cannot drop the walk over the fields.
    benchmark::DoNotOptimize(characters);
    if (read.error || read.records.size() != kRecords) state.SkipWithError("not every record");
  }
}

}  // namespace dvn::bench
