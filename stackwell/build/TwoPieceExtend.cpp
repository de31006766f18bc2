/*
 * Groups the static end with the stretchable piece, measures both, and writes formulas that keep
 * the end at the group's far edge while the piece fills what remains. The two build entries hand
 * their routine to RunExtendVariant; the routine fills an ExtendLayout and passes it to the writer
 * for its direction. WriteTwoPieceVariant enters at that writer with a layout that is already
 * filled, so it neither groups nor measures. Within a writer the group's rows come first, then the
 * end, then the piece, because each refers to cells of the one before.
 */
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
void WriteGroup(const ExtendLayout& L, const CustomPropertyRow& spacing, const QString& cross) {
  // With addRows unset the group is taken to have its rows already: only the spacing rows are
  // rewritten, and the feedback row, action and double-click setting are left alone.
  if (L.addRows) {
    AddScratchRow(L.group, api::kAppendRow);
    AddExtendProperties(L.group, spacing);
  } else {
    RewriteSpacingRows(L.group, {spacing});
  }
  WriteFormula(L.group, "Scratch.B1", "Prop." + spacing.rowName);
  // B1 holds the spacing as entered, Y1 the spacing in use. A spacing of 0.5 at a measured cross
  // size of 2 becomes (4/2)*0.5 = 1 when the group grows to 4.
  WriteFormula(L.group, "Scratch.Y1", "(" + cross + "/" + SingleNumberText(L.g) + ")*Scratch.B1");
  if (!L.addRows) return;
  AddFeedbackRowsAndAction(L.group);
  OpenTextOnDoubleClick(L.group);
}

// A is 1 while the group is longer than the static end plus the spacing, 0.000001 otherwise.
QString ShrinkFactor(const QString& n) {
  // Group length 5 with an end of 2 and spacing 1 gives 1, since 5 > 3. At length 3 the comparison
  // holds with equality and gives 0.000001, so a piece without room collapses instead of being
  // turned over by a negative size.
  return "If(Scratch.C" + n + "<= Scratch.D" + n + "+Scratch.B" + n + ",0.000001,1)";
}

void WriteHorizontal(ExtendBuild& b, const ExtendLayout& L) {
  const QString &G = L.G, &S = L.E1;
  WriteGroup(L, SpacingPropertyRow(SpacingSide::Right, b.state.Offset2Text), "Height");
  b.checkpoint();
  WriteFormula(L.group, "Scratch.d1", Quoted(Text(13)));
  b.errorText = S + Text(130);
  // With LocPinX at the full width, the pin is the end's right edge and lies on the group's right
  // edge.
  WriteFormula(b.firstEnd, "PinX", "GUARD(" + G + "!width*1)");
  // The proportion measured before the writes is fixed in the formula, so the end follows the
  // group's height without being distorted.
  WriteFormula(b.firstEnd, "Width", "GUARD(Height *" + SingleNumberText(Divide(L.w1, L.h1)) + ")");
  WriteFormula(b.firstEnd, "LocPinX", "Width * 1");
  // Asked for once and kept in n, because with AppendedRow a second call would add another row.
  const QString n = QString::number(L.scratchRow(b.stretchable));
  b.errorText = Text(136);
  WriteFormula(b.stretchable, "Scratch.X" + n, S + "!PinX");
  WriteFormula(b.stretchable, "Scratch.A" + n, ShrinkFactor(n));
  WriteFormula(b.stretchable, "Scratch.B" + n, G + "!Scratch.Y1");
  WriteFormula(b.stretchable, "Scratch.C" + n, G + "!Width");
  WriteFormula(b.stretchable, "Scratch.D" + n, S + "!Width");
  b.checkpoint();
  b.errorText = NameOf(b.stretchable) + Text(131);
  // Without room the piece moves to the middle of the static end: X is the end's right edge and D
  // its width, so X - D/2 is its centre. Otherwise it starts at 0, the group's left edge.
  WriteFormula(b.stretchable, "PinX",
               "GUARD(IF(Scratch.A" + n + "<1,Scratch.X" + n + "-Scratch.D" + n + "/2,0))");
  // Group 5, end 2 and spacing 1 leave a width of (5-2-1)*1 = 2.
  WriteFormula(
      b.stretchable, "Width",
      "GUARD((Scratch.C" + n + "-Scratch.D" + n + "-Scratch.B" + n + ")*Scratch.A" + n + ")");
  WriteFormula(b.stretchable, "Height", "GUARD((" + L.F + ") * Scratch.A" + n + ")");
  WriteFormula(b.stretchable, "LocPinX", "GUARD(Width*0)");
}

// The horizontal writer with the axes exchanged: the end's top edge is pinned to the group's top,
// and the piece grows up from 0. The spacing comes from Offset1Text here and from Offset2Text
// there, so a change to one writer usually needs its counterpart in the other.
void WriteVertical(ExtendBuild& b, const ExtendLayout& L) {
  const QString &G = L.G, &S = L.E1;
  WriteGroup(L, SpacingPropertyRow(SpacingSide::Top, b.state.Offset1Text), "Width");
  b.checkpoint();
  b.errorText = S + Text(130);
  WriteFormula(b.firstEnd, "PinY", "GUARD(" + G + "!height*1)");
  WriteFormula(b.firstEnd, "Height", "GUARD(Width *" + SingleNumberText(Divide(L.h1, L.w1)) + ")");
  WriteFormula(b.firstEnd, "LocPinY", "Height * 1");
  const QString n = QString::number(L.scratchRow(b.stretchable));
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
  WriteFormula(b.stretchable, "Width", "GUARD((" + L.F + ") * Scratch.A" + n + ")");
  WriteFormula(b.stretchable, "LocPinY", "GUARD(Height*0)");
}

int AppendedRow(const api::ShapePtr& piece) {
  return AddScratchRow(piece, api::kAppendRow);
}

// Sending the piece to the back before grouping keeps it beneath the static end, where it shrinks
// to when there is no room. The new group is then read as the first selected item, so the
// selection must not change between Group and that read.
void TwoPieceHorizontal(ExtendBuild& b) {
  b.errorText = Text(113);
  b.pointer.toArrow();
  b.checkpoint();
  b.window->DeselectAll();
  b.window->Select(b.firstEnd, api::kSelectAdd);
  b.stretchable->SendToBack();
  b.window->Select(b.stretchable, api::kSelectAdd);
  b.window->Group();
  ExtendLayout L{.F = UniversalFormula(b.stretchable, "Height"), .scratchRow = AppendedRow};
  L.group = b.window->Selection()->Item(1);
  b.checkpoint();
  // These sizes go into the formulas as plain numbers, so they are taken before any formula
  // changes the shapes.
  L.g = SizeOf(L.group, "Height");
  L.w1 = SizeOf(b.firstEnd, "Width");
  L.h1 = SizeOf(b.firstEnd, "Height");
  L.G = NameOf(L.group);
  L.E1 = ResetName(b.firstEnd);
  b.checkpoint();
  b.errorText = Text(136);
  WriteHorizontal(b, L);
}

// Follows the horizontal routine, but the group's cross size is its width, and F is the piece's
// width formula.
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
  ExtendLayout L{.F = UniversalFormula(b.stretchable, "Width"), .scratchRow = AppendedRow};
  L.group = b.window->Selection()->Item(1);
  L.g = SizeOf(L.group, "Width");
  L.w1 = SizeOf(b.firstEnd, "Width");
  b.checkpoint();
  L.h1 = SizeOf(b.firstEnd, "Height");
  L.G = NameOf(L.group);
  L.E1 = ResetName(b.firstEnd);
  b.checkpoint();
  b.errorText = Text(136);
  WriteVertical(b, L);
}

}  // namespace

bool BuildTwoPieceHorizontal(ExtendBuild& build) {
  return RunExtendVariant(build, TwoPieceHorizontal);
}

bool BuildTwoPieceVertical(ExtendBuild& build) {
  return RunExtendVariant(build, TwoPieceVertical);
}

// Zero alignment means horizontal, any other value vertical. The layout's addRows and scratchRow
// decide whether rows are added or existing ones reused.
void WriteTwoPieceVariant(ExtendBuild& build, const ExtendLayout& layout) {
  if (build.state.ExtendAlignment != 0)
    WriteVertical(build, layout);
  else
    WriteHorizontal(build, layout);
}

}  // namespace dvn::stackwell
