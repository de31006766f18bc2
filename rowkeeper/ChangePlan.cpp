/*
 * Turns the model's edits into a list of row changes per master. Each definition is checked
 * against its binding on every master it refers to, in the order add, remove, update, and
 * changesOf gathers the results by master so that one opening can serve them all.
 */
#include "rowkeeper/ChangePlan.h"

#include "rowkeeper/CMaster.h"
#include "rowkeeper/CPropertyBind.h"
#include "rowkeeper/CPropertyDefs.h"
#include "rowkeeper/LoadedRow.h"
#include "rowkeeper/MasterRow.h"

namespace dvn::rowkeeper {

ChangePlan::ChangePlan(const CPropertyDefs& defs) {
  for (const auto& entry : defs) plan(*entry.item);
}

void ChangePlan::plan(const CPropertyDef& def) {
  for (const auto& entry : def.Masters()) {
    const CPropertyBind* bind = entry.item->Binding(&def);
    const bool kept = bind && bind->Action == kActionKeep;
    if (kept && !bind->IsOriginal) {
      changesOf(entry.item->Name).push_back({RowChange::AddRow, rowOf(def, bind)});
    }
    if (bind && bind->Action == kActionRemove && bind->IsOriginal) {
      changesOf(entry.item->Name).push_back({RowChange::RemoveRow, &def});
    }
    // A dirty definition gives an update even beside an add or a removal.
    if (def.IsDirty || (kept && bind->IsOriginal && TableChangedRow(*bind)))
      changesOf(entry.item->Name).push_back({RowChange::UpdateRow, rowOf(def, bind)});
  }
}

const CPropertyDef* ChangePlan::rowOf(const CPropertyDef& def, const CPropertyBind* bind) {
  if (!bind || (!bind->Loaded && !bind->Imported)) return &def;
  m_rows.push_back(WithFields(def, RowOnMaster(def, *bind)));
  // The changes hold this pointer, so m_rows must not move its elements as it grows.
  return &m_rows.back();
}

std::vector<RowChange>& ChangePlan::changesOf(const QString& master) {
  // Folded keys gather names that differ only in case; the first spelling seen is kept.
  const QString key = master.toCaseFolded();
  auto found = m_index.constFind(key);
  if (found != m_index.cend()) return m_masters[*found].second;
  m_index.insert(key, m_masters.size());
  m_masters.push_back({master, {}});
  return m_masters.back().second;
}

}  // namespace dvn::rowkeeper
