/*
 * Brings a cell's formula into one spelling, so that callers can test it by prefix and suffix.
 */
#include "stackwell/reconfigure/FormulaText.h"

#include "frame/dvnLocal.h"
#include "host/api/Cell.h"

namespace dvn::stackwell {

QString NormalisedFormula(const api::ShapePtr& shape, const QString& cell) {
  if (!shape->CellExists(cell.toStdString(), 0)) return {};
  const QString formula = QString::fromStdString(shape->Cells(cell.toStdString())->Formula());
  // "Max(0, Width)" becomes "MAX(0,WIDTH)"; spaces inside quoted text go too.
  return frame::DelocaliseFormula(formula).remove(' ').toUpper();
}

QString ScratchCell(const char* column, int row) {
  return QString("Scratch.") + column + QString::number(row);
}

}  // namespace dvn::stackwell
