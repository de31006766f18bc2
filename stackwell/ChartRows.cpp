/*
 * Prepares the custom property rows, user row and menu action that let a chart shape be resized
 * and configured. The size property reads the shape's cell, while the matching user row writes the
 * property back into that cell, so the two follow each other.
 */
#include "stackwell/ChartRows.h"

#include "frame/dvnLocal.h"
#include "host/api/Constants.h"
#include "host/api/Shape.h"
#include "stackwell/FormulaWrites.h"
#include "stackwell/Texts.h"

namespace dvn::stackwell {

CustomPropertyRow LengthPropertyRow(const QString& rowName, const QString& label,
                                    const QString& prompt, const QString& value) {
  return {rowName, Quoted(label), Quoted(prompt), "2", Quoted("0.### u"), value, ""};
}

CustomPropertyRow SizePropertyRow(SizeCell cell) {
  if (cell == SizeCell::Width) return LengthPropertyRow("Width", Text(227), Text(228), "Width");
  return LengthPropertyRow("Height", Text(225), Text(226), "Height");
}

bool AddSizeFeedbackRow(const api::ShapePtr& group, SizeCell cell) {
  const QString name = cell == SizeCell::Width ? "Width" : "Height";
  const QString prompt = Text(cell == SizeCell::Width ? 243 : 244);
  // For the width, a change of Prop.Width triggers the cell, and SETF then stores the property in
  // Width.
  const QString value =
      "DEPENDSON(Prop." + name + ") + SETF(" + Quoted(name) + ", Prop." + name + ")";
  return AddUserRow(group, "Calculate_" + name, frame::LocaliseFormula(value), Quoted(prompt));
}

void AddConfigureAction(const api::ShapePtr& group) {
  // The row must exist before its cells can be written.
  group->AddRow(api::section::Actions, 0, 0);
  WriteUnchanged(group, "Actions.Action", "DOCMD(1312)");
  WriteUnchanged(group, "Actions.Menu", Quoted(Text(15)));
  WriteUnchanged(group, "Actions.Prompt", Quoted(Text(17)));
}

}  // namespace dvn::stackwell
