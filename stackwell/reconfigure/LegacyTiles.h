#pragma once

#include <QString>

#include "host/api/Handles.h"

// A tiled middle as the earlier tile formulas made it: the group has no Scratch.C1; each tile
// holds its length in column A of the middle's row, scaled from the group's cross size, and in
// its own row the count "MAX(0,INT(room/length))" in X, the gap in Y and its number in A; a
// hidden tile is 0.000001 across instead of its cross-size formula.
namespace dvn::stackwell {

// The tile's own row holding the earlier count for the middle's row `middleRow`; 0 when none
// does.
int LegacyTileRow(const api::ShapePtr& tile, int middleRow);

// The cross size a hidden tile's earlier formula in `cell` gives it once shown: the share it
// names of the group's cross size `groupCross` ("SHEET.4!HEIGHT"), whose value is `groupSize`;
// `groupSize` itself when the formula names no share.
double LegacyHiddenCross(const api::ShapePtr& tile, const QString& cell, const QString& groupCross,
                         double groupSize);

}  // namespace dvn::stackwell
