/*
 * Writes the formulas by which a stack shows as many of its N shapes as its length has room for.
 * The group's cells come first; the base shape, cover rectangle, anchor square and copies then
 * draw on them or on their own scratch rows. The base shape is member 0 and copies 1 to N-1 follow
 * at a pitch of shape length plus spacing, collapsing to 0.001 when their start lies beyond the
 * group. A build and a rewrite share this path, but the rewrite updates only the group's spacing
 * properties and skips the label box.
 */
#include "stackwell/build/VariableStack.h"

#include "host/api/Constants.h"
#include "host/api/Shape.h"
#include "stackwell/build/FormulaWrites.h"
#include "stackwell/build/RowRoutines.h"

namespace dvn::stackwell {
namespace {

// Writes the members of one variable-count stack; the vertical stack exchanges the axes.
class VariableStackWriter {
 public:
  // Keeps a reference to the build, which must therefore outlive the writer. The row numbers and N
  // are held as text because they are joined into formulas.
  VariableStackWriter(const StackBuild& build, bool vertical)
      : m_build(build),
        m_vertical(vertical),
        m_r(QString::number(build.r)),
        m_r2(QString::number(build.r2)),
        m_N(QString::number(build.N)) {}

  void write(bool rewrite = false);

 private:
  void writeBaseShape();
  void writeCoverRectangle();
  void writeAnchorSquare();
  void writeHorizontalCopy(int k);
  void writeVerticalCopy(int k);
  QString scratch(const char* column, const QString& row) const {
    return QString("Scratch.") + column + row;
  }

  const StackBuild& m_build;
  const bool m_vertical;
  const QString m_r;
  const QString m_r2;
  const QString m_N;
};

// Row r is only read here: A and B give the shape's width and height, C the spacing. Half a
// spacing comes before the first shape, and the copies add the same half.
void VariableStackWriter::writeBaseShape() {
  const StackBuild& b = m_build;
  const QString start = "Guard(Scratch.C" + m_r + "/2)";
  WriteFormula(b.base, "PinX", m_vertical ? b.inGroup("Width*.5") : start);
  WriteFormula(b.base, "PinY", m_vertical ? start : b.inGroup("Height*.5"));
  WriteFormula(b.base, "Width", "Guard(Scratch.A" + m_r + ")");
  WriteFormula(b.base, "Height", "Guard(Scratch.B" + m_r + ")");
}

// Covers the part of the last started shape that reaches past the group's far edge.
void VariableStackWriter::writeCoverRectangle() {
  const StackBuild& b = m_build;
  const api::ShapePtr& cover = b.cover;
  // On a rewrite the rows are already there, so no further ones are added.
  if (cover->RowCount(api::section::Scratch) < 2) {
    AddScratchRow(cover, -2);
    AddScratchRow(cover, -2);
  }
  const auto along = [this](const char* horizontal, const char* vertical) {
    return QString(m_vertical ? vertical : horizontal);
  };
  WriteFormula(cover, along("PinX", "PinY"), b.inGroup(m_vertical ? "Height*1" : "Width*1"));
  // An even number of started shapes means the last one has an odd k and is shifted by the
  // scattering, so the cover shifts with it. Length 4 at pitch 2.5 starts 2 shapes, the last being
  // k = 1; length 6 starts 3, the last being k = 2, unshifted.
  WriteFormula(cover, along("PinY", "PinX"),
               "GUARD(IF(MOD(CEILING(Scratch.B1/(Scratch.X1+Scratch.C1)),2)=0,Scratch.Y1+"
               "Scratch.B2,Scratch.Y1))");
  // The pin on the far edge and a local pin of 0 make the cover grow outward from the group. A
  // negative spacing lets shapes reach beyond their own pitch, so its absolute value is added.
  WriteFormula(cover, along("Width", "Height"),
               "Guard(If(Scratch.A1=0,0,If(Scratch.C1<0,Scratch.A1+ABS(Scratch.C1)+1pt,"
               "Scratch.A1+1pt)))");
  WriteFormula(cover, along("Height", "Width"), "Guard(Scratch.Y1 * 2 +3 pt)");
  WriteFormula(cover, along("LocPinX", "LocPinY"), m_vertical ? "Height*0" : "Width*0");
  WriteFormula(cover, "LinePattern", "0");
  WriteFormula(cover, "LockFormat", "1");
  // Letters differ between the two sheets: the cover's C1 is the group's A1 (spacing), its B2 the
  // group's B1 (scattering), while the group's C1 supplies the fill colour.
  WriteFormula(cover, "Scratch.X1", b.inGroup(m_vertical ? "Scratch.Y1" : "Scratch.X1"));
  WriteFormula(cover, "Scratch.Y1", b.inGroup(m_vertical ? "Width*.5" : "Height*.5"));
  // What is left of the last started pitch beyond the edge. With shape 2, spacing 0.5 and length
  // 6, D1 is 1 and A1 is 2.5-1 = 1.5. It is 0 when the length is a whole number of pitches or
  // exceeds all N of them, as no shape is cut then.
  WriteFormula(cover, "Scratch.A1",
               "Guard(If(Scratch.B1>" + m_N +
                   "*(Scratch.X1+Scratch.C1),0,If(Scratch.D1=0,0,Scratch.X1+Scratch.C1-Scratch."
                   "D1)))");
  WriteFormula(cover, "Scratch.B1", b.inGroup(m_vertical ? "Height" : "Width"));
  WriteFormula(cover, "Scratch.C1", b.inGroup("Scratch.A1"));
  WriteFormula(cover, "Scratch.D1", "Mod(Scratch.B1,(Scratch.X1+Scratch.C1))");
  WriteFormula(cover, "Scratch.B2", b.inGroup("Scratch.B1"));
  WriteFormula(cover, "FillForegnd", b.inGroup("Scratch.C1"));
}

// The point where hidden copies are parked.
void VariableStackWriter::writeAnchorSquare() {
  const StackBuild& b = m_build;
  const api::ShapePtr& anchor = b.anchor;
  if (m_vertical) {
    // The text given to inGroup also carries the comma or closing parenthesis of the surrounding
    // formula, so these fragments balance only once joined.
    WriteFormula(anchor, "PinX", "Guard(" + b.inGroup("Width*.5)"));
    // Just past the group's top edge, or just past the full stack of N shapes when that is lower.
    // A hidden vertical copy computes the same height for itself.
    WriteFormula(anchor, "PinY",
                 "Guard(Min(" + b.inGroup("Height+2pt,") + b.inGroup("Scratch.A1*") + m_N + "+" +
                     b.inGroup("Scratch.Y1*") + m_N + "+2pt))");
    WriteFormula(anchor, "Width", "Guard(.02in)");
    WriteFormula(anchor, "Height", "Guard(.02 in)");
    WriteFormula(anchor, "LinePattern", "0");
    WriteFormula(anchor, "LockFormat", "1");
    WriteFormula(anchor, "FillForegnd", b.inGroup("Scratch.C1"));
  } else {
    WriteFormula(anchor, "PinX", "Guard(" + b.inGroup("Scratch.X1/2)"));
    WriteFormula(anchor, "PinY", "Guard(" + b.inGroup("Height*.5)"));
    WriteFormula(anchor, "Width", "Guard(.05in)");
    WriteFormula(anchor, "Height", "Guard(.05 in)");
    WriteFormula(anchor, "LinePattern", "0");
    WriteFormula(anchor, "FillForegnd", b.inGroup("Scratch.C1"));
    WriteFormula(anchor, "LockFormat", "1");
  }
}

// A shown copy k starts k pitches and half a spacing from the left edge; a hidden one is
// 0.001 in. on both sides and sits on the anchor square.
void VariableStackWriter::writeHorizontalCopy(int k) {
  const StackBuild& b = m_build;
  const api::ShapePtr& copy = b.copies[k - 1];
  const QString kText = QString::number(k);
  const QString A = scratch("A", m_r), C = scratch("C", m_r);
  // With A = 2, C = 0.5 and k = 2 a shown copy is at 2.5*2+0.25 = 5.25. A hidden one goes to the
  // middle of the first shape.
  WriteFormula(
      copy, "PinX",
      "Guard(IF(Width<" + A + "," + A + "*.5,(" + A + "+" + C + ")*" + kText + "+" + C + "/2))");
  // Odd copies are shifted by the scattering. A hidden one is not, or it would miss the anchor
  // square.
  if (k % 2 == 1)
    WriteFormula(copy, "PinY",
                 "Guard(If(Width = 0.001," + b.inGroup("Height*.5,") + b.inGroup("Height*.5+") +
                     scratch("D", m_r) + "))");
  else
    WriteFormula(copy, "PinY", b.inGroup("Height*.5"));
  // This cell decides whether the copy shows; the other formulas only test its result, so the
  // 0.001 here and in their comparisons must stay equal. At pitch 2.5, copy 2 is hidden up to a
  // length of 5 and shown beyond it.
  WriteFormula(
      copy, "Width",
      "Guard(IF(" + scratch("X", m_r) + "<=" + kText + "*(" + A + "+" + C + "),.001," + A + "))");
  WriteFormula(copy, "Height", "Guard(IF(Width=0.001,0.001," + scratch("B", m_r) + "))");
}

// As the horizontal copy from the bottom edge up, positioned through the copy's scratch row r2.
void VariableStackWriter::writeVerticalCopy(int k) {
  const StackBuild& b = m_build;
  const api::ShapePtr& copy = b.copies[k - 1];
  const QString kText = QString::number(k);
  const QString B = scratch("B", m_r), C = scratch("C", m_r);
  // Y of row r2 is computed from Y of row r, the group's height, so the two rows must be different
  // ones.
  WriteFormula(copy, scratch("Y", m_r2),
               "IF(Height<" + B + ",Min(" + scratch("Y", m_r) + "+2pt," + m_N + "*" + B + "+" +
                   m_N + "*" + C + "+2pt),(" + B + "+" + C + ")*" + kText + "+" + C + "/2)");
  if (k % 2 == 1)
    WriteFormula(copy, scratch("X", m_r2),
                 "If(Width = 0.001," + b.inGroup("Width*.5,") + b.inGroup("Width*.5+") +
                     scratch("D", m_r) + ")");
  else
    WriteFormula(copy, scratch("X", m_r2), b.inGroup("Width*.5"));
  WriteFormula(copy, "PinX", "Guard(" + scratch("X", m_r2) + ")");
  WriteFormula(copy, "PinY", "Guard(" + scratch("Y", m_r2) + ")");
  // Here the height decides and the width follows it, which is why the test on Width in the X cell
  // still recognises a hidden copy.
  WriteFormula(
      copy, "Height",
      "Guard(IF(" + scratch("Y", m_r) + "<=" + kText + "*(" + B + "+" + C + "),.001," + B + "))");
  WriteFormula(copy, "Width", "Guard(IF(Height=0.001,0.001," + scratch("A", m_r) + "))");
}

// Stacking order, bottom first: horizontal copy N-1 ... copy 1, anchor square, base shape,
// cover rectangle, label box; vertical base shape, copy 1 ... copy N-1, anchor square, cover
// rectangle, label box.
void VariableStackWriter::write(bool rewrite) {
  const StackBuild& b = m_build;
  if (rewrite)
    WriteSpacingProperties(b, m_vertical);
  else
    WriteVariableStackGroup(b, m_vertical);
  // The group's cells are written by now, as the formulas of the base shape and the other members
  // refer to them.
  writeBaseShape();
  AdvanceProgress(b.progress);
  writeCoverRectangle();
  writeAnchorSquare();
  if (!m_vertical) b.anchor->SendToBack();
  AdvanceProgress(b.progress);
  if (!rewrite) {
    WriteLabelBoxPlacement(b);
    WriteLabelBoxShape(b);
  }
  AdvanceProgress(b.progress);
  for (int k = 1; k <= b.N - 1; ++k) {
    if (m_vertical) {
      writeVerticalCopy(k);
    } else {
      writeHorizontalCopy(k);
      // Each copy goes beneath the one before it and beneath the anchor square, which was sent
      // back earlier, so ascending k yields the order described above.
      b.copies[k - 1]->SendToBack();
    }
  }
  AdvanceProgress(b.progress);
  if (m_vertical) {
    // The last one raised ends on top, so these three calls must keep their order.
    b.anchor->BringToFront();
    b.cover->BringToFront();
    b.label->BringToFront();
  }
}

}  // namespace

void WriteVariableHorizontal(const StackBuild& build) {
  VariableStackWriter(build, false).write();
}

void WriteVariableVertical(const StackBuild& build) {
  VariableStackWriter(build, true).write();
}

void RewriteVariable(const StackBuild& build, bool vertical) {
  VariableStackWriter(build, vertical).write(true);
}

}  // namespace dvn::stackwell
