/*
 * Moves a property row's fields between a definition and a plain LoadedRow, and merges edits into
 * the row of a particular master. RowForMaster chains the steps: it takes the definition's current
 * fields, replaces the unedited ones with the master's own, and puts the result into a copy of the
 * definition.
 */
#include "rowkeeper/LoadedRow.h"

#include "rowkeeper/CPropertyDef.h"

namespace dvn::rowkeeper {
namespace {

// With shown "A" and own "B", an edited "A" becomes "B", while an edited "C" stays "C".
template <class Field>
void keepUnedited(Field& merged, const Field& shown, const Field& own) {
  if (merged == shown) merged = own;
}

}  // namespace

LoadedRow LoadedRowOf(const CPropertyDef& def) {
  return {def.Prompt, def.Label,     def.Format,  def.SortKey,        def.PropType,
          def.Hidden, def.AskOnDrop, def.Value(), def.LoadedFormula()};
}

LoadedRow MergedRow(const LoadedRow& edited, const LoadedRow& shown, const LoadedRow& own) {
  LoadedRow row = edited;
  keepUnedited(row.Prompt, shown.Prompt, own.Prompt);
  keepUnedited(row.Label, shown.Label, own.Label);
  keepUnedited(row.Format, shown.Format, own.Format);
  keepUnedited(row.SortKey, shown.SortKey, own.SortKey);
  keepUnedited(row.PropType, shown.PropType, own.PropType);
  keepUnedited(row.Hidden, shown.Hidden, own.Hidden);
  keepUnedited(row.AskOnDrop, shown.AskOnDrop, own.AskOnDrop);
  // Compared as text, so the number 5 and the text "5" do not count as an edit. A change of either
  // the value or its formula keeps both edited ones.
  const bool valueEdited =
      edited.Value.toText() != shown.Value.toText() || edited.ValueFormula != shown.ValueFormula;
  if (!valueEdited) {
    row.Value = own.Value;
    row.ValueFormula = own.ValueFormula;
  }
  return row;
}

void SetFields(CPropertyDef& def, const LoadedRow& row) {
  def.Prompt = row.Prompt;
  def.Label = row.Label;
  def.Format = row.Format;
  def.SortKey = row.SortKey;
  def.PropType = row.PropType;
  def.Hidden = row.Hidden;
  def.AskOnDrop = row.AskOnDrop;
  def.setLoadedValue(row.Value, row.ValueFormula);
}

CPropertyDef WithFields(const CPropertyDef& def, const LoadedRow& row) {
  CPropertyDef written = def;
  SetFields(written, row);
  return written;
}

CPropertyDef RowForMaster(const CPropertyDef& def, const LoadedRow& shown, const LoadedRow& own) {
  return WithFields(def, MergedRow(LoadedRowOf(def), shown, own));
}

}  // namespace dvn::rowkeeper
