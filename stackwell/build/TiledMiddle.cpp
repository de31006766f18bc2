#include "stackwell/build/TiledMiddle.h"

#include <algorithm>

#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Shape.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/build/BuildControl.h"
#include "stackwell/build/ExtendElements.h"
#include "stackwell/build/FormulaWrites.h"
#include "stackwell/build/NumberText.h"
#include "stackwell/build/RowRoutines.h"

namespace dvn::stackwell {
namespace {

QString Scratch(const char* column, const QString& row) {
  return QString("Scratch.") + column + row;
}

}  // namespace

void WriteTiledMiddle(ExtendBuild& b, const MiddleTiles& t) {
  const api::ShapePtr& middle = b.stretchable;
  b.errorText = NameOf(middle) + Text(131);
  const QString& m = t.m;
  const QString k = QString::number(AddScratchRow(middle, api::kAppendRow));
  const QString room = "(" + Scratch("D", m) + "-" + Scratch("B", m) + "-" + Scratch("C", m) +
                       "-(" + Scratch("X", m) + "+" + Scratch("Y", m) + "))";
  const QString tile = Scratch("A", m), count = Scratch("X", k), gap = Scratch("Y", k),
                number = Scratch("A", k);
  // A: one tile's length, scaled with the group's cross size; X: the tile count; Y: the gap
  // before each tile; A of the second row: the tile's number.
  WriteFormula(
      middle, tile,
      t.G + (t.vertical ? "!Width*" : "!Height*") + SingleNumberText(Divide(t.length, t.cross)));
  WriteFormula(middle, count, "MAX(0,INT(" + room + "/" + tile + "))");
  WriteFormula(middle, gap,
               t.spaced ? "(" + room + "-" + count + "*" + tile + ")/(" + count + "+1)" : "0");
  WriteFormula(middle, number, "1");
  const QString shown = number + "<=" + count;
  WriteFormula(middle, t.vertical ? "PinY" : "PinX",
               "GUARD(IF(" + shown + "," + Scratch("B", m) + "+" + Scratch("X", m) + "+" + gap +
                   "+(" + number + "-1)*(" + tile + "+" + gap + ")," + Scratch("B", m) + "))");
  WriteFormula(middle, t.vertical ? "Height" : "Width",
               "GUARD(IF(" + shown + "," + tile + ",0.000001))");
  WriteFormula(middle, t.vertical ? "Width" : "Height",
               "GUARD(IF(" + shown + ",(" + t.F + "),0.000001))");
  WriteFormula(middle, t.vertical ? "LocPinY" : "LocPinX", t.vertical ? "Height*0" : "Width*0");
  b.checkpoint();
  const int present = static_cast<int>(middle->Cells(count.toStdString())->ResultIU());
  const int copies = std::clamp(3 * present, 10, kMaxTiles);
  for (int i = 2; i <= copies; ++i) {
    const api::ShapePtr copy = middle->Duplicate();
    WriteFormula(copy, number, QString::number(i));
    copy->SendToBack();
  }
}

}  // namespace dvn::stackwell
