/*
 * Recognises an extendable shape by comparing the formulas in its scratch cells with the ones a
 * build writes, and gathers what a rewrite needs. The steps fill one BuiltExtendable in a fixed
 * order: the group's spacings settle direction and piece count, these decide which cell names to
 * look for, the stretchable pieces then name the ends, and the sizes come last because they depend
 * on how the middle is tiled. A step that finds no match ends the recognition with no result.
 */
#include "stackwell/reconfigure/BuiltExtendable.h"

#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/HostError.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "stackwell/reconfigure/FormulaText.h"
#include "stackwell/reconfigure/LegacyTiles.h"

namespace dvn::stackwell {
namespace {

QString UpperName(const api::ShapePtr& shape) {
  return QString::fromStdString(shape->Name()).toUpper();
}

double ValueOf(const api::ShapePtr& shape, const QString& cell) {
  return shape->Cells(cell.toStdString())->ResultIU();
}

// What the build's formulas name: the group's cells and the pieces' sizes along and across.
struct Names {
  QString group;   // "SHEET.4!"
  QString along;   // "WIDTH" or "HEIGHT"
  QString across;  // the other
};

// The stretchable piece's row: the spacings of the group (three pieces) or the group's scaled
// spacing (two pieces) and the group's length.
int StretchableRow(const api::ShapePtr& member, const Names& n, bool threePieces) {
  // Three-piece shapes keep the spacing in Y and the length in D, and must also name the group's
  // X1; two-piece shapes use B and C.
  return ScratchRowWhere(member, [&](int r) {
    if (threePieces && NormalisedFormula(member, ScratchCell("X", r)) != n.group + "SCRATCH.X1")
      return false;
    const QString spacing = threePieces ? ScratchCell("Y", r) : ScratchCell("B", r);
    const QString length = threePieces ? ScratchCell("D", r) : ScratchCell("C", r);
    return NormalisedFormula(member, spacing) == n.group + "SCRATCH.Y1" &&
           NormalisedFormula(member, length) == n.group + n.along;
  });
}

// The member whose length `cell` of the stretchable piece names ("SHEET.2!WIDTH").
api::ShapePtr NamedEnd(const std::vector<api::ShapePtr>& members, const api::ShapePtr& middle,
                       const QString& cell, const Names& n) {
  const QString formula = NormalisedFormula(middle, cell);
  if (!formula.endsWith("!" + n.along)) return nullptr;
  // Drops the cell name and the exclamation mark: "SHEET.2!WIDTH" has 13 characters, and 13 - 5 -
  // 1 leaves the 7 of "SHEET.2".
  const QString name = formula.left(formula.size() - n.along.size() - 1);
  for (const api::ShapePtr& member : members)
    if (UpperName(member) == name) return member;
  return nullptr;
}

// The middle's tiles, with the present formulas or the earlier ones; else one stretched piece.
bool ReadTiles(BuiltExtendable& built, const std::vector<api::ShapePtr>& middles, const Names& n) {
  // One piece stands for the whole middle here, as ReadPieces let in only pieces whose matching
  // row has the same number.
  const api::ShapePtr& any = middles.front();
  const int row = built.stretchableRow;
  const bool tiled = NormalisedFormula(any, ScratchCell("A", row)) == n.group + "SCRATCH.C1";
  if (tiled)
    built.tileRow = ScratchRowWhere(
        any, [&](int r) { return NormalisedFormula(any, ScratchCell("B", r)).startsWith("INT("); });
  else if (built.threePieces)
    built.tileRow = LegacyTileRow(any, row);
  // A legacy row counts only when the present formula is absent. Without either, the middle must
  // be a single stretched piece.
  built.legacyTiles = !tiled && built.tileRow != 0;
  if (!tiled && !built.legacyTiles) {
    if (middles.size() != 1) return false;
    built.stretchable = any;
    return true;
  }
  // The present formula was found in A, but no row with the tile count, so the shape no longer
  // fits.
  if (built.tileRow == 0) return false;
  const QString number = ScratchCell("A", built.tileRow);
  for (const api::ShapePtr& tile : middles) {
    // The first tile numbered 1 becomes the stretchable piece; the others, including a second one
    // numbered 1, go to the copies that a rewrite deletes.
    if (!built.stretchable && ValueOf(tile, number) == 1)
      built.stretchable = tile;
    else
      built.copies.push_back(tile);
  }
  // A plain 0 in the tile row's Y means tiles without spacing, which is option 1; any other
  // formula means option 2.
  built.middle = NormalisedFormula(any, ScratchCell("Y", built.tileRow)) == "0" ? 1 : 2;
  return static_cast<bool>(built.stretchable);
}

bool ReadPieces(BuiltExtendable& built, const Names& n) {
  const api::ShapesPtr shapes = built.group->Shapes();
  std::vector<api::ShapePtr> members, middles;
  for (int i = 1; i <= shapes->Count(); ++i) members.push_back(shapes->Item(i));
  int row = 0;
  for (const api::ShapePtr& member : members) {
    // Depends on threePieces, which ReadSpacings has set before this runs.
    const int found = StretchableRow(member, n, built.threePieces);
    if (found == 0) continue;
    // One stretchableRow has to serve all the middle pieces, so a piece with a different row
    // number rejects the shape.
    if (row != 0 && found != row) return false;
    row = found;
    middles.push_back(member);
  }
  if (middles.empty()) return false;
  built.stretchableRow = row;
  const api::ShapePtr& any = middles.front();
  // The ends are found through the middle's formulas, not by position: C and B name them in a
  // three-piece shape, D names the one end in a two-piece shape.
  built.firstEnd = NamedEnd(members, any, ScratchCell(built.threePieces ? "C" : "D", row), n);
  if (built.threePieces) built.secondEnd = NamedEnd(members, any, ScratchCell("B", row), n);
  if (!built.firstEnd || (built.threePieces && !built.secondEnd)) return false;
  const std::size_t ends = built.threePieces ? 2 : 1;
  // Leaves no member unexplained: three tiles and two ends need exactly five members, so a shape
  // added to the group by hand is refused.
  if (members.size() != middles.size() + ends) return false;
  return ReadTiles(built, middles, n);
}

// The second end's row: the first end's length and the group's.
bool ReadSecondEndRow(BuiltExtendable& built, const Names& n) {
  if (!built.threePieces) return true;
  const QString first = UpperName(built.firstEnd) + "!" + n.along;
  // Needs firstEnd, so ReadPieces must have succeeded before this.
  built.secondEndRow = ScratchRowWhere(built.secondEnd, [&](int r) {
    return NormalisedFormula(built.secondEnd, ScratchCell("C", r)) == first &&
           NormalisedFormula(built.secondEnd, ScratchCell("D", r)) == n.group + n.along;
  });
  return built.secondEndRow != 0;
}

// The middle's own length along the axis: the group's Scratch.C1, else an earlier tile's own
// length, else its present length. Its cross size unshrunk: a stretched piece's divided by its
// shrink factor, a hidden tile's as its formula gives it shown.
void ReadMiddleSize(BuiltExtendable& built, const Names& n) {
  const api::ShapePtr& piece = built.stretchable;
  const QString m = ScratchCell("A", built.stretchableRow);
  // The present length is the fallback; a better source below replaces it.
  built.middleLength = ValueOf(piece, n.along);
  if (built.threePieces && !NormalisedFormula(built.group, "Scratch.C1").isEmpty())
    built.middleLength = ValueOf(built.group, "Scratch.C1");
  else if (built.legacyTiles)
    built.middleLength = ValueOf(piece, m);
  const double cross = ValueOf(piece, n.across);
  if (built.tileRow == 0) {
    // With a shrink factor of 0.8, a present cross size of 1.2 gives back 1.5.
    built.middleCross = cross / ValueOf(piece, m);
    return;
  }
  // A tile is shown while its number in A does not exceed the count in X, and its present cross
  // size is then the full one.
  if (ValueOf(piece, ScratchCell("A", built.tileRow)) <=
      ValueOf(piece, ScratchCell("X", built.tileRow)))
    built.middleCross = cross;
  else if (built.legacyTiles)
    built.middleCross =
        LegacyHiddenCross(piece, n.across, n.group + n.across, ValueOf(built.group, n.across));
  else
    built.middleCross = cross / 0.000001;
}

// "(HEIGHT/1.5)*SCRATCH.B1" holds the cross size the spacings are scaled from.
bool ReadScale(BuiltExtendable& built) {
  const QString scaled = NormalisedFormula(built.group, "Scratch.Y1");
  // The spacings scale with the size across the axis, so a vertical shape is measured by its
  // width.
  const QString start = built.vertical ? "(WIDTH/" : "(HEIGHT/";
  const QString end = ")*SCRATCH.B1";
  if (!scaled.startsWith(start) || !scaled.endsWith(end)) return false;
  bool number = false;
  // Cuts out the text between the two fixed parts, here "1.5". Text that is not a number, or a
  // value of 0 or less, is refused below.
  built.scale =
      scaled.mid(start.size(), scaled.size() - start.size() - end.size()).toFloat(&number);
  return number && built.scale > 0;
}

QString PropertyText(const api::ShapePtr& group, const QString& row) {
  // A two-piece shape lacks one of the rows, and its text stays empty.
  if (row.isEmpty()) return {};
  return QString::fromStdString(group->Cells(("Prop." + row).toStdString())->Formula());
}

bool ReadSpacings(BuiltExtendable& built) {
  const QString B1 = NormalisedFormula(built.group, "Scratch.B1");
  const QString A1 = NormalisedFormula(built.group, "Scratch.A1");
  // The group's B1 names the spacing that both piece counts have, so it tells the direction; A1
  // then tells whether there is a second one.
  if (B1 == "PROP.RIGHT_SPACING") {
    built.threePieces = A1 == "PROP.LEFT_SPACING";
    built.firstRow = built.threePieces ? "Left_Spacing" : "";
    built.secondRow = "Right_Spacing";
  } else if (B1 == "PROP.TOP_SPACING") {
    built.vertical = true;
    built.threePieces = A1 == "PROP.BOTTOM_SPACING";
    built.firstRow = "Top_Spacing";
    built.secondRow = built.threePieces ? "Bottom_Spacing" : "";
  } else {
    return false;
  }
  built.firstText = PropertyText(built.group, built.firstRow);
  built.secondText = PropertyText(built.group, built.secondRow);
  return true;
}

std::optional<BuiltExtendable> Recognise(const api::ShapePtr& shape) {
  if (!shape || !shape->IsGroup()) return std::nullopt;
  if (!shape->CellExists("Prop.Width", 0) || !shape->CellExists("Prop.Height", 0))
    return std::nullopt;
  BuiltExtendable built;
  built.group = shape;
  // ReadScale uses the direction that ReadSpacings sets, and so do the names built next.
  if (!ReadSpacings(built) || !ReadScale(built)) return std::nullopt;
  const Names names{UpperName(shape) + "!", built.vertical ? "HEIGHT" : "WIDTH",
                    built.vertical ? "WIDTH" : "HEIGHT"};
  if (!ReadPieces(built, names) || !ReadSecondEndRow(built, names)) return std::nullopt;
  ReadMiddleSize(built, names);
  return built;
}

}  // namespace

std::optional<BuiltExtendable> ReadBuiltExtendable(const api::ShapePtr& shape) {
  try {
    // Only host errors become an empty answer; other exceptions pass through to the caller.
    return Recognise(shape);
  } catch (const api::HostError&) {
    return std::nullopt;
  }
}

void ReadExtendOptions(const BuiltExtendable& shape, StackwellState& state) {
  state.ShapeKind = 1;
  state.ExtendShapeType = shape.threePieces ? 1 : 0;
  state.ExtendAlignment = shape.vertical ? 1 : 0;
  state.ExtendMiddle = shape.middle;
  // A two-piece shape's one spacing stays beside its static end when it is turned.
  state.Offset1Text = shape.firstRow.isEmpty() ? shape.secondText : shape.firstText;
  state.Offset2Text = shape.secondRow.isEmpty() ? shape.firstText : shape.secondText;
}

}  // namespace dvn::stackwell
