/*
 * Reads a document's masters and their property rows into the model in two stages. LoadMasterNames
 * opens the document and fills the two name lists; LoadPropertyDefs then empties the model and
 * runs LoadMasterProperties for each selected name. The second stage needs WorkMasters, which the
 * first one sets. A host failure inside Try turns into a null or empty result, so the master or
 * row concerned is skipped and loading goes on.
 */
#include "rowkeeper/LoadSteps.h"

#include <vector>

#include "frame/Yield.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Document.h"
#include "host/api/Masters.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "rowkeeper/HostCalls.h"
#include "rowkeeper/LoadProgress.h"
#include "rowkeeper/RowReader.h"
#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/Texts.h"
#include "rowkeeper/WorkDocument.h"

namespace dvn::rowkeeper {
namespace {

using api::section::Prop;
// Cell 0 holds the value, and cells 1 to 7 hold the row's other fields.
constexpr int kRowCells = 8;

// The row's definition, or null when the row has no name to read.
CPropertyDef* LoadRow(RowkeeperState& state, CMaster& master, api::Shape& shape, int row,
                      const std::vector<api::CellResult>& results) {
  const api::CellPtr value = Try([&] { return shape.CellsSRC(Prop, row, 0); });
  if (!value) return nullptr;
  const QString rowName = FromUtf8(Try([&] { return value->RowName(); }));
  if (rowName.isEmpty()) return nullptr;
  CPropertyDef* def = state.AllPropDefs().Add(rowName, &master);
  state.AllMasters().AddPropRef(master.Name, def, true);
  FillFields(*def, results, FromUtf8(Try([&] { return value->Formula(); })));
  // Only a full set of eight results is recorded as the row this master holds. RowOnMaster falls
  // back to the definition's current fields for a binding that has neither a loaded nor an
  // imported row.
  if (results.size() == kRowCells) {
    const LoadedRow loaded = LoadedRowOf(*def);
    def->setShown(loaded);
    if (CPropertyBind* bind = master.Binding(def)) bind->Loaded = loaded;
  }
  return def;
}

// Drops from both lists the names that did not become a master of the model.
void KeepLoadedNames(RowkeeperState& state) {
  // Loops over a copy, because the body removes entries from the list itself.
  for (const QString& name : QStringList(state.SelectedMasterNames)) {
    if (state.AllMasters().Item(name)) continue;
    state.SelectedMasterNames.removeAll(name);
    state.AllMasterNames.removeAll(name);
  }
}

}  // namespace

bool LoadMasterNames(RowkeeperState& state, LoadProgress& progress) {
  progress.show();
  progress.setLabel(Text(244));
  if (!OpenWorkDocument(state)) {
    progress.close();
    return false;
  }
  state.WorkMasters = Try([&] { return state.WorkDocument->Masters(); });
  state.AllMasterNames.clear();
  state.SelectedMasterNames.clear();
  progress.setLabel(Text(238));
  // Without a masters collection the count is 0, so the lists stay empty and the function still
  // returns true.
  const int count = state.WorkMasters ? Try([&] { return state.WorkMasters->Count(); }) : 0;
  progress.setRange(count);
  for (int i = 1; i <= count; ++i) {
    const api::MasterPtr master = Try([&] { return state.WorkMasters->Item(i); });
    const QString name = master ? FromUtf8(Try([&] { return master->Name(); })) : QString();
    // A name the masters share but for letter case reaches only the first of them.
    if (!name.isEmpty() && !state.AllMasterNames.contains(name, Qt::CaseInsensitive)) {
      state.AllMasterNames << name;
      state.SelectedMasterNames << name;
    }
    progress.setValue(i);
  }
  progress.close();
  return true;
}

bool LoadPropertyDefs(RowkeeperState& state, LoadProgress& progress) {
  progress.setLabel(Text(242));
  progress.show();
  progress.setRange(static_cast<int>(state.SelectedMasterNames.size()));
  state.model.Reset();
  // A copy, so that the loop keeps its names and positions whatever the messages handled during
  // the yield do to the selection.
  const QStringList names = state.SelectedMasterNames;
  for (int i = 0; i < names.size(); ++i) {
    progress.setValue(i);
    // Must be set before LoadMasterProperties runs, which reads this text back and puts it in
    // front of each row's label.
    progress.setLabel(Text(242) + "\r     " + names[i]);
    frame::YieldToMessageLoop();
    LoadMasterProperties(state, names[i], progress);
  }
  KeepLoadedNames(state);
  progress.close();
  return true;
}

void LoadMasterProperties(RowkeeperState& state, const QString& masterName,
                          LoadProgress& progress) {
  const QString remembered = progress.label();
  if (state.AllMasters().Item(masterName) || !state.WorkMasters) return;
  const api::ShapePtr shape =
      Try([&] { return state.WorkMasters->ItemByName(Utf8(masterName))->Shapes()->Item(1); });
  if (!shape) return;
  // Added only after the shape was obtained, so that KeepLoadedNames can drop a master that could
  // not be read. A master with no rows is still added.
  CMaster* master = state.AllMasters().Add(masterName);
  const int count = Try([&] { return shape->RowCount(Prop); });
  const auto results = RowResults(*shape, count);
  for (int row = 0; row < count; ++row) {
    if (const CPropertyDef* def = LoadRow(state, *master, *shape, row, results[row])) {
      progress.setLabel(remembered + " : " + def->Label);
    }
  }
  // Once per master: the rows of one master are read in well under the time of a repaint.
  frame::YieldToMessageLoop();
}

}  // namespace dvn::rowkeeper
