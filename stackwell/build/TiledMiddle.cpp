/*
 * Turns one middle piece into a row of numbered tiles whose formulas work out which tiles show,
 * how long they are and where they stand. The piece first gets a scratch row with its counts and
 * number, then its geometry, and only then is it duplicated, so a copy carries finished formulas
 * and needs just its own number. How many copies exist is settled at build time from the count
 * evaluated at the current length.
 */
#include "stackwell/build/TiledMiddle.h"

#include <algorithm>
#include <cmath>

#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Shape.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/build/BuildControl.h"
#include "stackwell/build/ExtendElements.h"
#include "stackwell/build/FormulaWrites.h"
#include "stackwell/build/RowRoutines.h"

namespace dvn::stackwell {
namespace {

QString Scratch(const char* column, const QString& row) {
  return QString("Scratch.") + column + row;
}

// The cells of the tile's own row k and the length of the room, as formula texts.
struct TileCells {
  QString room, tile, whole, count, length, gap, number;
};

// The cell names carry no shape name, so the same formulas in a duplicate read the duplicate's own
// rows m and k.
TileCells CellsOf(const QString& m, const QString& k) {
  return {.room = "(" + Scratch("D", m) + "-" + Scratch("B", m) + "-" + Scratch("C", m) + "-(" +
                  Scratch("X", m) + "+" + Scratch("Y", m) + "))",
          .tile = Scratch("A", m),
          .whole = Scratch("B", k),
          .count = Scratch("X", k),
          .length = Scratch("C", k),
          .gap = Scratch("Y", k),
          .number = Scratch("A", k)};
}

// A of row m: one tile's length; B of row k: the whole tiles that fit at that length; X: the
// tiles shown, at most `copies`; C: each shown tile's length; Y: the gap before each tile.
void WriteCounts(const api::ShapePtr& middle, const MiddleTiles& t, const TileCells& c,
                 int copies) {
  const QString N = QString::number(copies);
  // Room of zero or less gives count 0, and then even tile 1 fails the test number <= count.
  WriteFormula(middle, c.count, "IF(" + c.room + "<=0,0,MIN(" + N + ",MAX(1," + c.whole + ")))");
  // Room 10 with tile 3 gives whole 3 and length 3; room 2 gives whole 0, count 1 and a tile
  // squeezed to 2. Room 200 with 50 copies gives whole 66, so 50 tiles of length 4.
  WriteFormula(middle, c.length,
               "IF(AND(" + c.whole + ">=1," + c.whole + "<=" + N + ")," + c.tile + "," + c.room +
                   "/MAX(1," + c.count + "))");
  WriteFormula(
      middle, c.gap,
      t.spaced ? "(" + c.room + "-" + c.count + "*" + c.length + ")/(" + c.count + "+1)" : "0");
  WriteFormula(middle, c.number, "1");
}

void WriteGeometry(const api::ShapePtr& middle, const MiddleTiles& t, const TileCells& c,
                   const QString& m) {
  const QString shown = c.number + "<=" + c.count;
  WriteFormula(middle, t.vertical ? "PinY" : "PinX",
               "GUARD(IF(" + shown + "," + Scratch("B", m) + "+" + Scratch("X", m) + "+" + c.gap +
                   "+(" + c.number + "-1)*(" + c.length + "+" + c.gap + ")," + Scratch("B", m) +
                   "))");
  WriteFormula(middle, t.vertical ? "Height" : "Width",
               "GUARD(IF(" + shown + "," + c.length + ",0.000001))");
  WriteFormula(middle, t.vertical ? "Width" : "Height",
               "GUARD((" + t.F + ")*IF(" + shown + ",1,0.000001))");
  // Puts the pin on the tile's start edge, which the position formula above counts from.
  WriteFormula(middle, t.vertical ? "LocPinY" : "LocPinX", t.vertical ? "Height*0" : "Width*0");
}

}  // namespace

// Whole 3 gives 9, raised to 10; whole 7 gives 21; whole 20 gives 60, cut to 50.
int TileCopies(double whole) {
  return static_cast<int>(std::clamp(3 * std::floor(whole), double{kMinTiles}, double{kMaxTiles}));
}

void WriteTiledMiddle(ExtendBuild& b, const MiddleTiles& t) {
  const api::ShapePtr& middle = b.stretchable;
  b.errorText = NameOf(middle) + Text(131);
  const QString k = QString::number(AddScratchRow(middle, api::kAppendRow));
  const TileCells c = CellsOf(t.m, k);
  WriteFormula(middle, c.tile, t.G + "!Scratch.C1");
  WriteFormula(middle, c.whole, "INT(" + c.room + "/" + c.tile + ")");
  // Reads the evaluated cell, so the tile length and the whole count must be written before this.
  const int copies = TileCopies(middle->Cells(c.whole.toStdString())->ResultIU());
  WriteCounts(middle, t, c, copies);
  WriteGeometry(middle, t, c, t.m);
  b.checkpoint();
  for (int i = 2; i <= copies; ++i) {
    const api::ShapePtr copy = middle->Duplicate();
    WriteFormula(copy, c.number, QString::number(i));
    copy->SendToBack();
  }
}

}  // namespace dvn::stackwell
