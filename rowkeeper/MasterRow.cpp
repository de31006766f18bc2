#include "rowkeeper/MasterRow.h"

#include "rowkeeper/CPropertyBind.h"
#include "rowkeeper/CPropertyDef.h"

namespace dvn::rowkeeper {

LoadedRow RowOnMaster(const CPropertyDef& def, const CPropertyBind& bind) {
  const std::optional<LoadedRow>& own = bind.Imported ? bind.Imported : bind.Loaded;
  if (!own) return LoadedRowOf(def);
  if (!def.IsDirty) return *own;
  if (!def.Shown()) return LoadedRowOf(def);
  return MergedRow(LoadedRowOf(def), *def.Shown(), *own);
}

bool TableChangedRow(const CPropertyBind& bind) {
  return bind.Imported && bind.Imported != bind.Loaded;
}

}  // namespace dvn::rowkeeper
