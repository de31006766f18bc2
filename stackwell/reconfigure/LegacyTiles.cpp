/*
 * Recognises tiles by matching the normalised text of their formulas, since nothing else marks the
 * row or the share looked for.
 */
#include "stackwell/reconfigure/LegacyTiles.h"

#include "stackwell/reconfigure/FormulaText.h"

namespace dvn::stackwell {

int LegacyTileRow(const api::ShapePtr& tile, int middleRow) {
  // For row 3 the ending is "/SCRATCH.A3))"; its brackets keep row 30 from matching.
  const QString length = "/" + ScratchCell("A", middleRow).toUpper() + "))";
  return ScratchRowWhere(tile, [&](int row) {
    const QString count = NormalisedFormula(tile, ScratchCell("X", row));
    return count.startsWith("MAX(0,INT(") && count.endsWith(length);
  });
}

// The formula is "GUARD(IF(shown,(share),0.000001))".
double LegacyHiddenCross(const api::ShapePtr& tile, const QString& cell, const QString& groupCross,
                         double groupSize) {
  const QString formula = NormalisedFormula(tile, cell);
  const QString start = ",(" + groupCross + "*";
  const QString end = "),0.000001))";
  const qsizetype at = formula.indexOf(start);
  if (at < 0 || !formula.startsWith("GUARD(IF(") || !formula.endsWith(end)) return groupSize;
  const qsizetype from = at + start.size();
  bool number = false;
  // With a group size of 4, "(SHEET.4!HEIGHT*0.5)" leaves "0.5" and gives 2. Anything but one
  // positive number falls back to the group size.
  const double share = formula.mid(from, formula.size() - end.size() - from).toDouble(&number);
  return number && share > 0 ? share * groupSize : groupSize;
}

}  // namespace dvn::stackwell
