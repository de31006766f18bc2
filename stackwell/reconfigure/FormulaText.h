#pragma once

#include <QString>

#include "host/api/Constants.h"
#include "host/api/Handles.h"
#include "host/api/Shape.h"

// Reading back the formulas a build wrote, in a form that compares as text.
namespace dvn::stackwell {

// The cell's formula in universal syntax, upper case, without spaces; empty when there is no
// such cell.
QString NormalisedFormula(const api::ShapePtr& shape, const QString& cell);

// "Scratch.A3" for column "A" of row 3.
QString ScratchCell(const char* column, int row);

// The first scratch row of `shape` that `fits`, counted from 1; 0 when none does.
template <typename Test>
int ScratchRowWhere(const api::ShapePtr& shape, Test fits) {
  for (int row = 1; row <= shape->RowCount(api::section::Scratch); ++row)
    if (fits(row)) return row;
  return 0;
}

}  // namespace dvn::stackwell
