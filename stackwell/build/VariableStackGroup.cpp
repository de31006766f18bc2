/*
 * Gives the stack's group the cells that its members read. Custom properties hold the size,
 * spacing, scattering and back colour; scratch row 1 turns them into one shape's size and the
 * values used by the other formulas. The properties are added before the scratch cells that name
 * them, and the size feedback row and configure action come last. A rewrite uses only
 * WriteSpacingProperties, which replaces two property values and adds no rows.
 */
#include "frame/dvnLocal.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/build/BuildControl.h"
#include "stackwell/build/ChartRows.h"
#include "stackwell/build/FormulaWrites.h"
#include "stackwell/build/NumberText.h"
#include "stackwell/build/VariableStack.h"

namespace dvn::stackwell {
namespace {

// Spacing and scattering as shares of the cross size (the group's height for a horizontal
// stack), so that they scale with it.
QString CrossShare(const StackBuild& b, bool vertical, double length) {
  // A length of 0.5 at a shape height of 2 gives Height*0.25, hence 1 when the group is 4 high. A
  // zero cross size cannot be divided by.
  return (vertical ? "Width*" : "Height*") + NumberText(Divide(length, vertical ? b.W : b.H));
}

void AddPropertyRows(const StackBuild& b, bool vertical) {
  const QString spacing = CrossShare(b, vertical, b.s);
  const QString scattering = CrossShare(b, vertical, b.d);
  AddCustomPropertyRow(b.group, SizePropertyRow(vertical ? SizeCell::Width : SizeCell::Height));
  // Formulas for new property rows are localised first, whereas WriteFormula is handed them as
  // they are.
  AddCustomPropertyRow(
      b.group, LengthPropertyRow("Spacing", Text(229), Text(230), frame::LocaliseFormula(spacing)));
  AddCustomPropertyRow(b.group, LengthPropertyRow("Scattering", Text(231), Text(232),
                                                  frame::LocaliseFormula(scattering)));
  AddCustomPropertyRow(b.group, {"Back_Color", Quoted(Text(233)), Quoted(Text(234)), "1",
                                 Quoted(Text(236)), frame::LocaliseFormula(Quoted(Text(237))), ""});
}

// X1 and Y1 are one shape's width and height. The cross size is the group's own and the other
// follows from the measured proportion: W = 3 and H = 2 in a horizontal stack give X1 =
// Height*1.5.
void WriteGroupScratch(const StackBuild& b, bool vertical) {
  if (vertical) {
    WriteFormula(b.group, "Scratch.X1", "Width");
    WriteFormula(b.group, "Scratch.Y1", "Width*" + NumberText(Divide(b.H, b.W)));
  } else {
    WriteFormula(b.group, "Scratch.X1", "Height*" + NumberText(Divide(b.W, b.H)));
    WriteFormula(b.group, "Scratch.Y1", "Height");
  }
  WriteFormula(b.group, "Scratch.B1", "Prop.Scattering");
  WriteFormula(b.group, "Scratch.A1", "Prop.Spacing");
  WriteFormula(b.group, "Scratch.C1", "LOOKUP(Prop.Back_Color.Value, Prop.Back_Color.Format)");
}

}  // namespace

// The rows must exist already; both shares are worked out anew from the build's current lengths
// and shape size.
void WriteSpacingProperties(const StackBuild& build, bool vertical) {
  WriteFormula(build.group, "Prop.Spacing", CrossShare(build, vertical, build.s));
  WriteFormula(build.group, "Prop.Scattering", CrossShare(build, vertical, build.d));
}

void WriteVariableStackGroup(const StackBuild& build, bool vertical) {
  AddPropertyRows(build, vertical);
  AdvanceProgress(build.progress);
  WriteGroupScratch(build, vertical);
  AdvanceProgress(build.progress);
  const SizeCell size = vertical ? SizeCell::Width : SizeCell::Height;
  AddSizeFeedbackRow(build.group, size, frame::LocaliseFormula(SizeFeedbackFormula(size)));
  AddConfigureAction(build.group);
  AdvanceProgress(build.progress);
}

}  // namespace dvn::stackwell
