/*
 * Builds a group of three shapes whose cell formulas keep both ends in proportion and let the
 * middle take up changes of length. The two build steps measure the loose pieces, group them and
 * fill an ExtendLayout, which WriteHorizontal or WriteVertical turns into formulas.
 * WriteExtendVariant enters at this second stage with a layout its caller has filled. At run time
 * the group scales the spacing properties in its scratch row, and the middle reads them there,
 * beside the lengths of both ends and the group.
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
#include "stackwell/build/TiledMiddle.h"

// Two static ends and a stretchable middle piece between them: horizontal with the first end on
// the right, vertical with it on top. The group's A1 and X1 belong to the second end, B1 and Y1
// to the first.
namespace dvn::stackwell {
namespace {

// The spacing rows, the spacings scaled with the group's cross size and the middle's own length
// at that size.
void WriteGroup(const ExtendLayout& L, const CustomPropertyRow& first,
                const CustomPropertyRow& second, const CustomPropertyRow& forA,
                const CustomPropertyRow& forB, const QString& cross) {
  const api::ShapePtr& group = L.group;
  // The property rows must exist before A1 and B1 refer to them by name.
  if (L.addRows) {
    AddScratchRow(group, api::kAppendRow);
    AddExtendProperties(group, first, second);
  } else {
    RewriteSpacingRows(group, {first, second});
  }
  // L.g is the cross size at which spacings have their typed length: with 2, a spacing of 0.5
  // grows to 0.75 when the group's cross size is 3.
  const QString scale = "(" + cross + "/" + SingleNumberText(L.g) + ")*";
  WriteFormula(group, "Scratch.A1", "Prop." + forA.rowName);
  WriteFormula(group, "Scratch.B1", "Prop." + forB.rowName);
  WriteFormula(group, "Scratch.X1", scale + "Scratch.A1");
  WriteFormula(group, "Scratch.Y1", scale + "Scratch.B1");
  WriteFormula(group, "Scratch.C1",
               cross + "*" + SingleNumberText(Divide(L.middleLength, L.cross)));
  if (!L.addRows) return;
  OpenTextOnDoubleClick(group);
  AddFeedbackRowsAndAction(group);
}

// The middle piece's spacings and its shrink factor A: 1 while the group is longer than both
// ends and both spacings, 0.000001 otherwise.
void WriteMiddleSpacings(const api::ShapePtr& middle, const QString& G, const QString& m) {
  WriteFormula(middle, "Scratch.X" + m, G + "!Scratch.X1");
  WriteFormula(middle, "Scratch.Y" + m, G + "!Scratch.Y1");
  // D is the group's length, B and C are the second and first end, X and Y the spacings. With ends
  // of 1 and spacings of 0.5, a length of 3 already shrinks the middle, because equality counts.
  // The callers fill B, C and D after this.
  WriteFormula(middle, "Scratch.A" + m,
               "If(Scratch.D" + m + "<=(Scratch.B" + m + "+Scratch.C" + m + "+Scratch.X" + m +
                   "+Scratch.Y" + m + "),0.000001,1)");
}

// The middle piece's place and size along the axis (cells named for the horizontal shape or the
// vertical one) and across it, from its cross-size formula F.
void WriteMiddleGeometry(ExtendBuild& b, bool vertical, const QString& F, const QString& E2,
                         const QString& m) {
  b.errorText = NameOf(b.stretchable) + Text(131);
  const QString pin = vertical ? "PinY" : "PinX";
  // The local pin is -(B+X), so a pin of 0 starts the piece at B+X, just past the second end and
  // its spacing. Once shrunk, the terms cancel to the second end's pin plus B/2, the centre of
  // that end.
  WriteFormula(b.stretchable, pin,
               "GUARD(IF(Scratch.A" + m + "<1,-(Scratch.B" + m + "/2+Scratch.X" + m + ")+" + E2 +
                   "!" + pin + ",0))");
  // A length of 6 with ends of 1 and spacings of 0.5 gives 3: the piece runs from 1.5 to 4.5, and
  // the first end starts at 5.
  WriteFormula(b.stretchable, vertical ? "Height" : "Width",
               "GUARD((Scratch.D" + m + "-Scratch.B" + m + "-Scratch.C" + m + "-(Scratch.X" + m +
                   "+Scratch.Y" + m + "))*Scratch.A" + m + ")");
  // F stands in parentheses so that A scales the whole formula, even a sum.
  WriteFormula(b.stretchable, vertical ? "Width" : "Height",
               "GUARD((" + F + ")* Scratch.A" + m + ")");
  WriteFormula(b.stretchable, vertical ? "LocPinY" : "LocPinX",
               "GUARD(-(Scratch.B" + m + "+Scratch.X" + m + "))");
}

// The middle's place and size: one stretched piece, or tiles.
void WriteMiddle(ExtendBuild& b, const ExtendLayout& L, bool vertical, const QString& m) {
  // Values other than 1 and 2 give the single stretched piece.
  if (b.state.ExtendMiddle != 1 && b.state.ExtendMiddle != 2)
    return WriteMiddleGeometry(b, vertical, L.F, L.E2, m);
  WriteTiledMiddle(
      b, {.vertical = vertical, .spaced = b.state.ExtendMiddle == 2, .G = L.G, .F = L.F, .m = m});
}

void WriteHorizontal(ExtendBuild& b, const ExtendLayout& L) {
  const api::ShapePtr& left = b.secondEnd;
  const api::ShapePtr& right = b.firstEnd;
  const QString &G = L.G, &E1 = L.E1, &E2 = L.E2;
  const CustomPropertyRow leftSpacing = SpacingPropertyRow(SpacingSide::Left, b.state.Offset1Text);
  const CustomPropertyRow rightSpacing =
      SpacingPropertyRow(SpacingSide::Right, b.state.Offset2Text);
  WriteGroup(L, leftSpacing, rightSpacing, leftSpacing, rightSpacing, "Height");
  b.checkpoint();
  const QString n = QString::number(L.scratchRow(left));
  WriteFormula(left, "Scratch.C" + n, E1 + "!Width");
  WriteFormula(left, "Scratch.D" + n, G + "!Width");
  b.errorText = NameOf(left) + Text(132);
  // The left piece stays at 0 until the group is shorter than both ends together. Ends of 1 in a
  // group of 1.5 give -0.5, so the left piece ends at 0.5, exactly where the right one begins.
  WriteFormula(left, "PinX",
               "GUARD(IF(Scratch.D" + n + "<Width+Scratch.C" + n + ",Scratch.D" + n +
                   "-(Width+Scratch.C" + n + "),0))");
  WriteFormula(left, "Width", "GUARD(Height *" + SingleNumberText(Divide(L.w2, L.h2)) + ")");
  WriteFormula(left, "LocPinX", "Width * 0");
  b.errorText = NameOf(right) + Text(133);
  // Pin and local pin both lie on right edges, so this piece follows the group's right edge.
  WriteFormula(right, "PinX", "GUARD(" + G + "!width*1)");
  WriteFormula(right, "Width", "GUARD(Height *" + SingleNumberText(Divide(L.w1, L.h1)) + ")");
  WriteFormula(right, "LocPinX", "Width * 1");
  b.checkpoint();
  const QString m = QString::number(L.scratchRow(b.stretchable));
  WriteMiddleSpacings(b.stretchable, G, m);
  WriteFormula(b.stretchable, "Scratch.B" + m, E2 + "!Width");
  WriteFormula(b.stretchable, "Scratch.C" + m, E1 + "!Width");
  WriteFormula(b.stretchable, "Scratch.D" + m, G + "!Width");
  WriteMiddle(b, L, false, m);
}

void WriteVertical(ExtendBuild& b, const ExtendLayout& L) {
  const api::ShapePtr& bottom = b.secondEnd;
  const api::ShapePtr& top = b.firstEnd;
  const QString &G = L.G, &E1 = L.E1, &E2 = L.E2;
  const CustomPropertyRow topSpacing = SpacingPropertyRow(SpacingSide::Top, b.state.Offset1Text);
  const CustomPropertyRow bottomSpacing =
      SpacingPropertyRow(SpacingSide::Bottom, b.state.Offset2Text);
  // The top spacing is the first property row but belongs in B1, so the last two spacings are
  // exchanged here, unlike in the horizontal shape.
  WriteGroup(L, topSpacing, bottomSpacing, bottomSpacing, topSpacing, "Width");
  b.checkpoint();
  const QString n = QString::number(L.scratchRow(bottom));
  WriteFormula(bottom, "Scratch.C" + n, E1 + "!Height");
  WriteFormula(bottom, "Scratch.D" + n, G + "!Height");
  b.errorText = NameOf(bottom) + Text(134);
  WriteFormula(bottom, "PinY",
               "GUARD(IF(Scratch.D" + n + "<Height+Scratch.C" + n + ",Scratch.D" + n +
                   "-(Height+Scratch.C" + n + "),0))");
  // The measured ratio keeps the piece's proportions: 1 high and 2 wide gives Width * .5.
  WriteFormula(bottom, "Height", "GUARD(Width *" + SingleNumberText(Divide(L.h2, L.w2)) + ")");
  WriteFormula(bottom, "LocPinY", "Width * 0");
  b.checkpoint();
  b.errorText = NameOf(top) + Text(135);
  WriteFormula(top, "PinY", "GUARD(" + G + "!height)");
  WriteFormula(top, "Height", "GUARD(Width *" + SingleNumberText(Divide(L.h1, L.w1)) + ")");
  WriteFormula(top, "LocPinY", "Height * 1");
  const QString m = QString::number(L.scratchRow(b.stretchable));
  WriteMiddleSpacings(b.stretchable, G, m);
  WriteFormula(b.stretchable, "Scratch.B" + m, E2 + "!Height");
  WriteFormula(b.stretchable, "Scratch.C" + m, E1 + "!Height");
  b.checkpoint();
  WriteFormula(b.stretchable, "Scratch.D" + m, G + "!Height");
  WriteMiddle(b, L, true, m);
}

int AppendedRow(const api::ShapePtr& piece) {
  return AddScratchRow(piece, api::kAppendRow);
}

void ThreePieceHorizontal(ExtendBuild& b) {
  const api::ShapePtr& left = b.secondEnd;
  const api::ShapePtr& right = b.firstEnd;
  b.errorText = Text(113);
  b.pointer.toArrow();
  b.yield();
  ExtendLayout L{.scratchRow = AppendedRow};
  // The sizes are read first because WriteHorizontal later replaces both widths with formulas
  // built from them.
  L.w2 = SizeOf(left, "Width");
  L.h2 = SizeOf(left, "Height");
  L.w1 = SizeOf(right, "Width");
  L.h1 = SizeOf(right, "Height");
  L.middleLength = SizeOf(b.stretchable, "Width");
  b.checkpoint();
  b.window->DeselectAll();
  b.window->Select(left, api::kSelectAdd);
  // Behind both ends, the middle is covered where it shrinks onto the left piece.
  b.stretchable->SendToBack();
  b.window->Select(right, api::kSelectAdd);
  b.window->Select(b.stretchable, api::kSelectAdd);
  b.window->Group();
  // Read after grouping, to get the formula the piece has as a member, and before WriteMiddle
  // overwrites that cell.
  L.F = UniversalFormula(b.stretchable, "Height");
  L.group = b.window->Selection()->Item(1);
  L.g = L.cross = SizeOf(L.group, "Height");
  b.checkpoint();
  L.G = NameOf(L.group);
  left->SetName("");
  right->SetName("");
  // The names are read after the reset because the formulas refer to the ends by them.
  L.E2 = NameOf(left);
  L.E1 = NameOf(right);
  b.errorText = Text(136);
  b.checkpoint();
  WriteHorizontal(b, L);
}

void ThreePieceVertical(ExtendBuild& b) {
  const api::ShapePtr& bottom = b.secondEnd;
  const api::ShapePtr& top = b.firstEnd;
  b.errorText = Text(113);
  b.pointer.toArrow();
  b.yield();
  ExtendLayout L{.scratchRow = AppendedRow};
  L.w2 = SizeOf(bottom, "Width");
  L.h2 = SizeOf(bottom, "Height");
  L.w1 = SizeOf(top, "Width");
  L.h1 = SizeOf(top, "Height");
  L.middleLength = SizeOf(b.stretchable, "Height");
  b.window->DeselectAll();
  b.window->Select(bottom, api::kSelectAdd);
  b.stretchable->SendToBack();
  b.window->Select(top, api::kSelectAdd);
  b.window->Select(b.stretchable, api::kSelectAdd);
  b.checkpoint();
  b.window->Group();
  // Across a vertical shape means its width, so F, g and cross come from Width, while middleLength
  // came from Height.
  L.F = UniversalFormula(b.stretchable, "Width");
  L.group = b.window->Selection()->Item(1);
  L.g = L.cross = SizeOf(L.group, "Width");
  L.G = NameOf(L.group);
  bottom->SetName("");
  top->SetName("");
  L.E2 = NameOf(bottom);
  L.E1 = NameOf(top);
  b.checkpoint();
  b.errorText = Text(136);
  WriteVertical(b, L);
}

}  // namespace

bool BuildThreePieceHorizontal(ExtendBuild& build) {
  return RunExtendVariant(build, ThreePieceHorizontal);
}

bool BuildThreePieceVertical(ExtendBuild& build) {
  return RunExtendVariant(build, ThreePieceVertical);
}

void WriteExtendVariant(ExtendBuild& build, const ExtendLayout& layout) {
  // The shape type is tested first, so the alignment chooses only between the three-piece writers
  // here. Nothing is measured or grouped on this path: the layout must already hold the group,
  // names, sizes, F and a scratchRow function.
  if (build.state.ExtendShapeType == 0) return WriteTwoPieceVariant(build, layout);
  if (build.state.ExtendAlignment != 0)
    WriteVertical(build, layout);
  else
    WriteHorizontal(build, layout);
}

}  // namespace dvn::stackwell
