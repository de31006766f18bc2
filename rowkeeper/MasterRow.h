#pragma once

#include "rowkeeper/LoadedRow.h"

namespace dvn::rowkeeper {

class CPropertyDef;
struct CPropertyBind;

// The fields the bound master is to hold in the definition's row: its own row (as a table gave
// it, else as loaded) with the fields edited on the pages since the definition was shown; the
// definition's fields on a master without a row of its own.
LoadedRow RowOnMaster(const CPropertyDef& def, const CPropertyBind& bind);
// The same row without a copy where the master holds it as it is (the definition not edited);
// null where it has to be made.
const LoadedRow* HeldRowOnMaster(const CPropertyDef& def, const CPropertyBind& bind);

// A table gave the master a row other than the one it was loaded with: it is to be rewritten,
// even though the definition was not edited.
bool TableChangedRow(const CPropertyBind& bind);

}  // namespace dvn::rowkeeper
