/*
 * Both writers end in the same SetFormula call; WriteFormula only passes the text through
 * LocaliseFormula first, so text that is already localised belongs in WriteUnchanged.
 */
#include "stackwell/build/FormulaWrites.h"

#include "frame/dvnLocal.h"
#include "host/api/Cell.h"
#include "host/api/Shape.h"

namespace dvn::stackwell {

void WriteFormula(const api::ShapePtr& shape, const QString& cell, const QString& formula) {
  WriteUnchanged(shape, cell, frame::LocaliseFormula(formula));
}

void WriteUnchanged(const api::ShapePtr& shape, const QString& cell, const QString& formula) {
  shape->Cells(cell.toStdString())->SetFormula(formula.toStdString());
}

QString Quoted(const QString& text) {
  return '"' + text + '"';
}

}  // namespace dvn::stackwell
