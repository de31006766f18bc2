/*
 * Makes the property, user and action rows through which a group's size can be edited as custom
 * properties. The link runs both ways: the property takes its value from the size cell, and the
 * feedback formula writes an edited property back into that cell.
 */
#include "stackwell/build/ChartRows.h"

#include "host/api/Constants.h"
#include "host/api/Shape.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/build/FormulaWrites.h"

namespace dvn::stackwell {

CustomPropertyRow LengthPropertyRow(const QString& rowName, const QString& label,
                                    const QString& prompt, const QString& value) {
  // Label and prompt are quoted as literal text, while the value goes in bare, so "Width" there
  // refers to the cell.
  return {rowName, Quoted(label), Quoted(prompt), "2", Quoted("0.### u"), value, ""};
}

CustomPropertyRow SizePropertyRow(SizeCell cell) {
  if (cell == SizeCell::Width) return LengthPropertyRow("Width", Text(227), Text(228), "Width");
  return LengthPropertyRow("Height", Text(225), Text(226), "Height");
}

namespace {
QString CellName(SizeCell cell) {
  return cell == SizeCell::Width ? "Width" : "Height";
}
}  // namespace

QString SizeFeedbackFormula(SizeCell cell) {
  const QString name = CellName(cell);
  // For Width the formula depends on Prop.Width, so an edit there re-evaluates it and SETF sets
  // the Width cell.
  return "DEPENDSON(Prop." + name + ") + SETF(" + Quoted(name) + ", Prop." + name + ")";
}

bool AddSizeFeedbackRow(const api::ShapePtr& group, SizeCell cell, const QString& value) {
  const QString prompt = Text(cell == SizeCell::Width ? 243 : 244);
  return AddUserRow(group, "Calculate_" + CellName(cell), value, Quoted(prompt));
}

void AddConfigureAction(const api::ShapePtr& group) {
  // The row has to exist before the writes below can address its cells.
  group->AddRow(api::section::Actions, 0, 0);
  WriteUnchanged(group, "Actions.Action", "DOCMD(1312)");
  WriteUnchanged(group, "Actions.Menu", Quoted(Text(15)));
  WriteUnchanged(group, "Actions.Prompt", Quoted(Text(17)));
}

}  // namespace dvn::stackwell
