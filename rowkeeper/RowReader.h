#pragma once

#include <QString>
#include <vector>

#include "host/api/Constants.h"
#include "host/api/Shape.h"
#include "rowkeeper/LoadedRow.h"

namespace dvn::rowkeeper {

class CPropertyDef;

// The results of cells 0 to 7 of every property row as text, in one call; when that is
// refused, row by row, a row that cannot be read giving no results.
std::vector<std::vector<api::CellResult>> RowResults(api::Shape& shape, int rows);

// The fields of a row read as text, each on its own; a field that does not read stays. A
// currency's value is its formula.
void FillFields(CPropertyDef& def, const std::vector<api::CellResult>& results,
                const QString& valueFormula);

// A property row of a shape by its name.
struct NamedRow {
  QString name;
  LoadedRow row;
};

// The property rows of a shape that can be read whole, in the shape's order.
std::vector<NamedRow> ReadRows(api::Shape& shape);

}  // namespace dvn::rowkeeper
