#include "host/api/Constants.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/build/BuildControl.h"
#include "stackwell/build/ExtendBuildRun.h"
#include "stackwell/build/ExtendElements.h"
#include "stackwell/build/FormulaWrites.h"
#include "stackwell/build/NumberText.h"
#include "stackwell/build/RowRoutines.h"

// A static end and a stretchable piece that takes the rest of the group's length less one
// spacing: horizontal with the static end on the right, vertical with it on top.
namespace dvn::stackwell {
namespace {

// The group's spacing row and its spacing scaled with the group's cross size.
void WriteGroup(const api::ShapePtr& group, const CustomPropertyRow& spacing, const QString& cross,
                float crossSize) {
  AddScratchRow(group, api::kAppendRow);
  AddExtendProperties(group, spacing);
  WriteFormula(group, "Scratch.B1", "Prop." + spacing.rowName);
  WriteFormula(group, "Scratch.Y1",
               "(" + cross + "/" + SingleNumberText(crossSize) + ")*Scratch.B1");
  AddFeedbackRowsAndAction(group);
  OpenTextOnDoubleClick(group);
}

// A is 1 while the group is longer than the static end plus the spacing, 0.000001 otherwise.
QString ShrinkFactor(const QString& n) {
  return "If(Scratch.C" + n + "<= Scratch.D" + n + "+Scratch.B" + n + ",0.000001,1)";
}

void TwoPieceHorizontal(ExtendBuild& b) {
  b.errorText = Text(113);
  b.pointer.toArrow();
  b.checkpoint();
  b.window->DeselectAll();
  b.window->Select(b.firstEnd, api::kSelectAdd);
  b.stretchable->SendToBack();
  b.window->Select(b.stretchable, api::kSelectAdd);
  b.window->Group();
  const QString F = UniversalFormula(b.stretchable, "Height");
  const api::ShapePtr group = b.window->Selection()->Item(1);
  b.checkpoint();
  const float gH = SizeOf(group, "Height");
  const float sW = SizeOf(b.firstEnd, "Width");
  const float sH = SizeOf(b.firstEnd, "Height");
  const QString G = NameOf(group);
  const QString S = ResetName(b.firstEnd);
  b.checkpoint();
  b.errorText = Text(136);
  WriteGroup(group, SpacingPropertyRow(SpacingSide::Right, b.state.Offset2Text), "Height", gH);
  b.checkpoint();
  WriteFormula(group, "Scratch.d1", Quoted(Text(13)));
  b.errorText = S + Text(130);
  WriteFormula(b.firstEnd, "PinX", "GUARD(" + G + "!width*1)");
  WriteFormula(b.firstEnd, "Width", "GUARD(Height *" + SingleNumberText(Divide(sW, sH)) + ")");
  WriteFormula(b.firstEnd, "LocPinX", "Width * 1");
  const QString n = QString::number(AddScratchRow(b.stretchable, api::kAppendRow));
  b.errorText = Text(136);
  WriteFormula(b.stretchable, "Scratch.X" + n, S + "!PinX");
  WriteFormula(b.stretchable, "Scratch.A" + n, ShrinkFactor(n));
  WriteFormula(b.stretchable, "Scratch.B" + n, G + "!Scratch.Y1");
  WriteFormula(b.stretchable, "Scratch.C" + n, G + "!Width");
  WriteFormula(b.stretchable, "Scratch.D" + n, S + "!Width");
  b.checkpoint();
  b.errorText = NameOf(b.stretchable) + Text(131);
  WriteFormula(b.stretchable, "PinX",
               "GUARD(IF(Scratch.A" + n + "<1,Scratch.X" + n + "-Scratch.D" + n + "/2,0))");
  WriteFormula(
      b.stretchable, "Width",
      "GUARD((Scratch.C" + n + "-Scratch.D" + n + "-Scratch.B" + n + ")*Scratch.A" + n + ")");
  WriteFormula(b.stretchable, "Height", "GUARD((" + F + ") * Scratch.A" + n + ")");
  WriteFormula(b.stretchable, "LocPinX", "GUARD(Width*0)");
}

void TwoPieceVertical(ExtendBuild& b) {
  b.errorText = Text(113);
  b.pointer.toArrow();
  b.yield();
  b.window->DeselectAll();
  b.window->Select(b.firstEnd, api::kSelectAdd);
  b.stretchable->SendToBack();
  b.checkpoint();
  b.window->Select(b.stretchable, api::kSelectAdd);
  b.window->Group();
  const QString F = UniversalFormula(b.stretchable, "Width");
  const api::ShapePtr group = b.window->Selection()->Item(1);
  const float gW = SizeOf(group, "Width");
  const float sW = SizeOf(b.firstEnd, "Width");
  b.checkpoint();
  const float sH = SizeOf(b.firstEnd, "Height");
  const QString G = NameOf(group);
  const QString S = ResetName(b.firstEnd);
  b.checkpoint();
  b.errorText = Text(136);
  WriteGroup(group, SpacingPropertyRow(SpacingSide::Top, b.state.Offset1Text), "Width", gW);
  b.checkpoint();
  b.errorText = S + Text(130);
  WriteFormula(b.firstEnd, "PinY", "GUARD(" + G + "!height*1)");
  WriteFormula(b.firstEnd, "Height", "GUARD(Width *" + SingleNumberText(Divide(sH, sW)) + ")");
  WriteFormula(b.firstEnd, "LocPinY", "Height * 1");
  const QString n = QString::number(AddScratchRow(b.stretchable, api::kAppendRow));
  b.errorText = Text(136);
  WriteFormula(b.stretchable, "Scratch.X" + n, S + "!PinY");
  WriteFormula(b.stretchable, "Scratch.A" + n, ShrinkFactor(n));
  b.checkpoint();
  WriteFormula(b.stretchable, "Scratch.B" + n, G + "!Scratch.Y1");
  WriteFormula(b.stretchable, "Scratch.C" + n, G + "!Height");
  WriteFormula(b.stretchable, "Scratch.D" + n, S + "!Height");
  b.errorText = NameOf(b.stretchable) + Text(131);
  WriteFormula(b.stretchable, "PinY",
               "GUARD(IF(Scratch.A" + n + "<1,Scratch.X" + n + "-Scratch.D" + n + "/2,0))");
  WriteFormula(
      b.stretchable, "Height",
      "GUARD((Scratch.C" + n + "-Scratch.D" + n + "-Scratch.B" + n + ")*Scratch.A" + n + ")");
  WriteFormula(b.stretchable, "Width", "GUARD((" + F + ") * Scratch.A" + n + ")");
  WriteFormula(b.stretchable, "LocPinY", "GUARD(Height*0)");
}

}  // namespace

bool BuildTwoPieceHorizontal(ExtendBuild& build) {
  return RunExtendVariant(build, TwoPieceHorizontal);
}

bool BuildTwoPieceVertical(ExtendBuild& build) {
  return RunExtendVariant(build, TwoPieceVertical);
}

}  // namespace dvn::stackwell
