#include "stackwell/build/FixedStack.h"

#include "host/api/Shape.h"
#include "stackwell/build/BuildControl.h"
#include "stackwell/build/FormulaWrites.h"
#include "stackwell/build/NumberText.h"

namespace dvn::stackwell {
namespace {

// Writes one fixed-count stack along its axis; the vertical stack exchanges the axes.
class FixedStackWriter {
 public:
  FixedStackWriter(const StackBuild& build, bool vertical)
      : m_build(build),
        m_vertical(vertical),
        m_length(vertical ? "Height" : "Width"),
        m_cross(vertical ? "Width" : "Height"),
        m_r(QString::number(build.r)) {}

  void write(bool withLabel = true);

 private:
  void computeShares();
  void writeGroupCells();
  void writeBaseShape();
  void writeLabelBox();
  void writeCopy(int k);
  // The pin along the axis and the pin across it.
  QString alongPin() const { return m_vertical ? "PinY" : "PinX"; }
  QString acrossPin() const { return m_vertical ? "PinX" : "PinY"; }
  void writeSize(const api::ShapePtr& shape);

  const StackBuild& m_build;
  const bool m_vertical;
  const QString m_length;
  const QString m_cross;
  const QString m_r;
  QString m_rho;    // one shape's share of the group length
  QString m_sigma;  // one spacing's share of the group length
  QString m_delta;  // the scattering's share of the cross size
};

void FixedStackWriter::computeShares() {
  const double length = m_vertical ? m_build.H : m_build.W;
  const double cross = m_vertical ? m_build.W : m_build.H;
  const double T = m_build.N * (length + m_build.s);
  m_rho = NumberText(Divide(length, T));
  m_sigma = NumberText(Divide(m_build.s, T));
  m_delta = NumberText(Divide(m_build.d, cross));
}

void FixedStackWriter::writeGroupCells() {
  WriteFormula(m_build.group, "Scratch.A1", m_length + "*" + m_sigma);
  WriteFormula(m_build.group, "Scratch.B1", m_cross + "*" + m_delta);
  WriteFormula(m_build.group, "Scratch.C1", "1");
}

void FixedStackWriter::writeSize(const api::ShapePtr& shape) {
  if (m_vertical) {
    WriteFormula(shape, "Width", m_build.inGroup("Width*1"));
    WriteFormula(shape, "Height", m_build.inGroup("Height*") + m_rho);
  } else {
    WriteFormula(shape, "Width", m_build.inGroup("Width*") + m_rho);
    WriteFormula(shape, "Height", m_build.inGroup("Height*1"));
  }
}

void FixedStackWriter::writeBaseShape() {
  const QString start = "Guard(" + m_build.inGroup(m_length + "*.0 + Scratch.C") + m_r + "/2)";
  const QString middle = m_build.inGroup(m_cross + "*.5");
  WriteFormula(m_build.base, "PinX", m_vertical ? middle : start);
  WriteFormula(m_build.base, "PinY", m_vertical ? start : middle);
  writeSize(m_build.base);
}

void FixedStackWriter::writeLabelBox() {
  WriteLabelBoxPlacement(m_build);
  AdvanceProgress(m_build.progress);
  WriteLabelBoxShape(m_build);
}

// Copy k starts k shape lengths and k + 0.5 spacings from the group's start edge; odd copies
// are shifted across the axis by the scattering.
void FixedStackWriter::writeCopy(int k) {
  const api::ShapePtr& copy = m_build.copies[k - 1];
  const QString kText = QString::number(k);
  WriteFormula(copy, alongPin(),
               "Guard(" + m_build.inGroup(m_length + "*") + m_rho + "*" + kText + "+ Scratch.C" +
                   m_r + "*" + kText + ".5)");
  if (k % 2 == 1)
    WriteFormula(copy, acrossPin(),
                 "Guard(" + m_build.inGroup(m_cross + "*.5+Scratch.D") + m_r + ")");
  else
    WriteFormula(copy, acrossPin(), m_build.inGroup(m_cross + "*.5"));
  writeSize(copy);
}

// Stacking order, bottom first: horizontal copy N-1 ... copy 1, base shape, label box;
// vertical base shape, copy 1 ... copy N-1, label box.
void FixedStackWriter::write(bool withLabel) {
  computeShares();
  AdvanceProgress(m_build.progress);
  writeGroupCells();
  AdvanceProgress(m_build.progress);
  writeBaseShape();
  AdvanceProgress(m_build.progress);
  if (withLabel) writeLabelBox();
  AdvanceProgress(m_build.progress);
  for (int k = 1; k <= m_build.N - 1; ++k) {
    writeCopy(k);
    if (!m_vertical) m_build.copies[k - 1]->SendToBack();
  }
  AdvanceProgress(m_build.progress);
  if (m_vertical) m_build.label->BringToFront();
}

}  // namespace

void WriteFixedHorizontal(const StackBuild& build) {
  FixedStackWriter(build, false).write();
}

void WriteFixedVertical(const StackBuild& build) {
  FixedStackWriter(build, true).write();
}

void RewriteFixed(const StackBuild& build, bool vertical) {
  FixedStackWriter(build, vertical).write(false);
}

}  // namespace dvn::stackwell
