#pragma once

#include <QString>
#include <cstdint>

#include "rowkeeper/PropertyValue.h"

namespace dvn::rowkeeper {

class CPropertyDef;

// A property row's fields as one master held them when the document was loaded.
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
};

// The definition's fields as they stand.
LoadedRow LoadedRowOf(const CPropertyDef& def);

// What an edited definition writes into a master that carries `own`: each field the user
// changed from `shown` (the fields the definition was loaded with), and the master's own field
// for every other one. Masters that share a row name may hold different values and formats;
// an edit of one field must not overwrite the others.
CPropertyDef RowForMaster(const CPropertyDef& def, const LoadedRow& shown, const LoadedRow& own);

}  // namespace dvn::rowkeeper
