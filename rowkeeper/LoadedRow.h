#pragma once

#include <QString>
#include <cstdint>

#include "rowkeeper/PropertyValue.h"

namespace dvn::rowkeeper {

class CPropertyDef;

// A property row's fields as one master holds them (as loaded, or as a table gave them).
struct LoadedRow {
  QString Prompt;
  QString Label;
  QString Format;
  QString SortKey;
  std::int16_t PropType = 0;
  bool Hidden = false;
  bool AskOnDrop = false;
  PropertyValue Value;
  QString ValueFormula;  // written back while the value is not edited

  bool operator==(const LoadedRow& other) const = default;
};

// The definition's fields as they stand.
LoadedRow LoadedRowOf(const CPropertyDef& def);

// Each field of `edited` that differs from `shown`, and `own`'s for every other one; the value
// counts as one field with its formula.
LoadedRow MergedRow(const LoadedRow& edited, const LoadedRow& shown, const LoadedRow& own);

// Writes `row`'s fields into the definition (its row name and masters stay).
void SetFields(CPropertyDef& def, const LoadedRow& row);
// The definition with `row`'s fields.
CPropertyDef WithFields(const CPropertyDef& def, const LoadedRow& row);

// What an edited definition writes into a master that carries `own`: each field the user
// changed from `shown` (the fields the definition was loaded with), and the master's own field
// for every other one. Masters that share a row name may hold different values and formats;
// an edit of one field must not overwrite the others.
CPropertyDef RowForMaster(const CPropertyDef& def, const LoadedRow& shown, const LoadedRow& own);

}  // namespace dvn::rowkeeper
