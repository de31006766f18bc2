#include "rowkeeper/LoadedRow.h"

#include "rowkeeper/CPropertyDef.h"

namespace dvn::rowkeeper {
namespace {

template <class Field>
void keepUnedited(Field& written, const Field& shown, const Field& own) {
  if (written == shown) written = own;
}

}  // namespace

LoadedRow LoadedRowOf(const CPropertyDef& def) {
  return {def.Prompt, def.Label,     def.Format,  def.SortKey,        def.PropType,
          def.Hidden, def.AskOnDrop, def.Value(), def.LoadedFormula()};
}

CPropertyDef RowForMaster(const CPropertyDef& def, const LoadedRow& shown, const LoadedRow& own) {
  CPropertyDef row = def;
  keepUnedited(row.Prompt, shown.Prompt, own.Prompt);
  keepUnedited(row.Label, shown.Label, own.Label);
  keepUnedited(row.Format, shown.Format, own.Format);
  keepUnedited(row.SortKey, shown.SortKey, own.SortKey);
  keepUnedited(row.PropType, shown.PropType, own.PropType);
  keepUnedited(row.Hidden, shown.Hidden, own.Hidden);
  keepUnedited(row.AskOnDrop, shown.AskOnDrop, own.AskOnDrop);
  const bool valueEdited =
      def.Value().toText() != shown.Value.toText() || def.LoadedFormula() != shown.ValueFormula;
  if (!valueEdited) row.setLoadedValue(own.Value, own.ValueFormula);
  return row;
}

}  // namespace dvn::rowkeeper
