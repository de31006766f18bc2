#include "rowkeeper/MasterRow.h"

#include "rowkeeper/CPropertyBind.h"
#include "rowkeeper/CPropertyDef.h"

namespace dvn::rowkeeper {

// Picks the row a master should hold: its imported row comes before its loaded one, and edits are
// merged in only when the definition is dirty.
LoadedRow RowOnMaster(const CPropertyDef& def, const CPropertyBind& bind) {
  if (const LoadedRow* held = HeldRowOnMaster(def, bind)) return *held;
  const std::optional<LoadedRow>& own = bind.Imported ? bind.Imported : bind.Loaded;
  if (!own || !def.Shown()) return LoadedRowOf(def);
  return MergedRow(LoadedRowOf(def), *def.Shown(), *own);
}

const LoadedRow* HeldRowOnMaster(const CPropertyDef& def, const CPropertyBind& bind) {
  const std::optional<LoadedRow>& own = bind.Imported ? bind.Imported : bind.Loaded;
  return own && !def.IsDirty ? &*own : nullptr;
}

// An imported row also counts as changed when the binding has no loaded row to compare with.
bool TableChangedRow(const CPropertyBind& bind) {
  return bind.Imported && bind.Imported != bind.Loaded;
}

}  // namespace dvn::rowkeeper
