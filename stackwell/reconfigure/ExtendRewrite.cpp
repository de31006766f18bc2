/*
 * Rewrites an extendable shape in place, so that its group and end pieces survive a change of
 * spacing, middle or direction. The run tests the new spacings while nothing has changed yet,
 * measures the pieces, strips the extra tiles, and lays the remaining pieces out as a fresh build
 * would have them. The build code then writes the chosen variant's formulas over them. Measures
 * are kept as along and across, not as width and height, which lets the same numbers be written
 * back in either direction.
 */
#include "stackwell/reconfigure/ExtendRewrite.h"

#include <optional>
#include <utility>
#include <vector>

#include "frame/dvnInterface.h"
#include "frame/dvnLocal.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Shape.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/build/BuildControl.h"
#include "stackwell/build/ExtendBuildRun.h"
#include "stackwell/build/ExtendElements.h"
#include "stackwell/build/NumberText.h"
#include "stackwell/build/SpacingUse.h"
#include "stackwell/reconfigure/BuiltExtendable.h"
#include "stackwell/reconfigure/OneStep.h"

namespace dvn::stackwell {
namespace {

// A piece's extent in the group, along the axis (from the start end) and across it.
struct Extent {
  double start = 0, length = 0;  // along
  double centre = 0, size = 0;   // across
};

// The cell names of one direction: along the axis, then across it.
struct Axes {
  const char *pin, *size, *locPin;
  const char *crossPin, *crossSize, *crossLocPin;
};

// The same six roles are filled with x or y cells, so code that uses m_old to read and m_new to
// write turns the shape without further cases.
Axes AxesOf(bool vertical) {
  if (vertical) return {"PinY", "Height", "LocPinY", "PinX", "Width", "LocPinX"};
  return {"PinX", "Width", "LocPinX", "PinY", "Height", "LocPinY"};
}

double Value(const api::ShapePtr& shape, const QString& cell) {
  return shape->Cells(cell.toStdString())->ResultIU();
}

QString Number(double x) {
  return NumberText(x).trimmed();
}

void Force(const api::ShapePtr& shape, const char* cell, const QString& formula) {
  // Takes the formula in universal syntax and localises it before writing.
  shape->Cells(cell)->SetFormulaForce(frame::LocaliseFormula(formula).toStdString());
}

class ExtendRewrite {
 public:
  ExtendRewrite(StackwellState& state, Progress& progress, BuiltExtendable shape, bool& changed)
      : m_state(state), m_build(state, progress), m_shape(std::move(shape)), m_changed(changed) {}

  void run();

 private:
  void testSpacings();
  Extent measure(const api::ShapePtr& piece) const;
  void removeTiles();
  void turnGroup();
  void place(const api::ShapePtr& piece, const Extent& extent);
  ExtendLayout layout(const Extent& first, const Extent& second, const Extent& middle);

  StackwellState& m_state;
  ExtendBuild m_build;
  BuiltExtendable m_shape;
  bool& m_changed;  // set once the document was changed
  Axes m_old{}, m_new{};
  double m_length = 0, m_cross = 0;  // the group's, along and across
};

void ExtendRewrite::testSpacings() {
  // Only the spacings that the chosen options use are evaluated, so a bad text in an unused box
  // does not stop the run.
  if (UsesFirstSpacing(m_state)) EvaluateLength(m_state, m_state.Offset1Text, 136, true, m_changed);
  if (UsesSecondSpacing(m_state))
    EvaluateLength(m_state, m_state.Offset2Text, 136, true, m_changed);
}

Extent ExtendRewrite::measure(const api::ShapePtr& piece) const {
  // The start edge is the pin less the local pin: a pin at 3 with a local pin of 1 starts at 2.
  // Across the axis, half the size is added to reach the centre, wherever the local pin lies.
  const double size = Value(piece, m_old.size);
  const double crossSize = Value(piece, m_old.crossSize);
  return {.start = Value(piece, m_old.pin) - Value(piece, m_old.locPin),
          .length = size,
          .centre = Value(piece, m_old.crossPin) - Value(piece, m_old.crossLocPin) + crossSize / 2,
          .size = crossSize};
}

void ExtendRewrite::removeTiles() {
  for (const api::ShapePtr& copy : m_shape.copies) copy->Delete();
  // The remaining tile loses its own row too, as the variant written later may need none. tileRow
  // counts from 1 and the host's rows from 0.
  if (m_shape.tileRow != 0)
    m_shape.stretchable->DeleteRow(api::section::Scratch, m_shape.tileRow - 1);
}

void ExtendRewrite::turnGroup() {
  const api::ShapePtr& group = m_shape.group;
  // A horizontal group 4 wide and 1 high becomes 1 wide and 4 high.
  group->Cells(m_new.size)->SetFormula(Number(m_length).toStdString());
  group->Cells(m_new.crossSize)->SetFormula(Number(m_cross).toStdString());
}

// Where a new group of the pieces laid out so would put them: along the axis as plain values
// for the variant to replace, across it as shares of the group's cross size.
void ExtendRewrite::place(const api::ShapePtr& piece, const Extent& e) {
  // Shares keep the pieces in proportion when the group is resized: a size of 0.5 in a group 2
  // across becomes a factor of 0.25.
  const QString cross = NameOf(m_shape.group) + "!" + m_new.crossSize + "*";
  Force(piece, m_new.size, Number(e.length));
  Force(piece, m_new.locPin, QString(m_new.size) + "*0.5");
  // The local pin was just put in the middle, so a piece starting at 2 with length 1 has its pin
  // at 2.5.
  Force(piece, m_new.pin, Number(e.start + e.length / 2));
  Force(piece, m_new.crossSize, cross + Number(e.size / m_cross));
  Force(piece, m_new.crossLocPin, QString(m_new.crossSize) + "*0.5");
  Force(piece, m_new.crossPin, cross + Number(e.centre / m_cross));
}

// The sizes a build reads, in the new direction's width and height.
ExtendLayout ExtendRewrite::layout(const Extent& first, const Extent& second,
                                   const Extent& middle) {
  const bool vertical = m_state.ExtendAlignment != 0;
  // An extent 3 long and 1 across is 3 wide and 1 high in a horizontal shape, and 1 wide and 3
  // high in a vertical one.
  const auto width = [&](const Extent& e) {
    return static_cast<float>(vertical ? e.size : e.length);
  };
  const auto height = [&](const Extent& e) {
    return static_cast<float>(vertical ? e.length : e.size);
  };
  // No rows are added, because the pieces still hold those of the first build; scratchRow below
  // tells which one belongs to a piece.
  ExtendLayout L{.group = m_shape.group,
                 .G = NameOf(m_shape.group),
                 .w1 = width(first),
                 .h1 = height(first),
                 .w2 = width(second),
                 .h2 = height(second),
                 .g = m_shape.scale,
                 .middleLength = static_cast<float>(middle.length),
                 .cross = static_cast<float>(m_cross),
                 .addRows = false};
  L.F = L.G + "!" + m_new.crossSize + "*" + Number(middle.size / m_cross);
  // The names are cleared before they are read, so E1 and E2 hold what the pieces are called from
  // now on.
  if (m_shape.secondEnd) m_shape.secondEnd->SetName("");
  m_shape.firstEnd->SetName("");
  if (m_shape.secondEnd) L.E2 = NameOf(m_shape.secondEnd);
  L.E1 = NameOf(m_shape.firstEnd);
  L.scratchRow = [this](const api::ShapePtr& piece) {
    // Pieces are compared by key, so another handle to the second end is recognised as well.
    const bool isSecond = m_shape.secondEnd && piece->Key() == m_shape.secondEnd->Key();
    return isSecond ? m_shape.secondEndRow : m_shape.stretchableRow;
  };
  return L;
}

void ExtendRewrite::run() {
  // A rewrite cannot add or remove an end, so the piece count comes from the shape and overrides
  // the options. Two pieces also force a stretched middle.
  m_state.ExtendShapeType = m_shape.threePieces ? 1 : 0;
  if (!m_shape.threePieces) m_state.ExtendMiddle = 0;
  testSpacings();
  // The last chance to cancel before the document is touched.
  YieldAndTestCancel(m_state);
  m_old = AxesOf(m_shape.vertical);
  m_new = AxesOf(m_state.ExtendAlignment != 0);
  // All measuring must be done before removeTiles and turnGroup, since the pieces' sizes may
  // follow the group through formulas.
  m_length = Value(m_shape.group, m_old.size);
  m_cross = Value(m_shape.group, m_old.crossSize);
  const Extent first = measure(m_shape.firstEnd);
  const Extent second = m_shape.secondEnd ? measure(m_shape.secondEnd) : Extent{};
  Extent middle = measure(m_shape.stretchable);
  // The middle's present size may be stretched, shrunk or hidden, so its own length and unshrunk
  // cross size take its place.
  middle.length = m_shape.middleLength;
  middle.size = m_shape.middleCross;
  // Set ahead of the first edit, so that a failure in any later step counts as a changed document.
  m_changed = true;
  removeTiles();
  // Must come before place, whose cross formulas refer to the group's size in the new direction.
  if (m_shape.vertical != (m_state.ExtendAlignment != 0)) turnGroup();
  place(m_shape.firstEnd, first);
  if (m_shape.secondEnd) place(m_shape.secondEnd, second);
  place(m_shape.stretchable, middle);
  if (!m_shape.threePieces) m_shape.group->Cells("Scratch.D1")->SetFormula("");
  m_build.firstEnd = m_shape.firstEnd;
  m_build.secondEnd = m_shape.secondEnd;
  m_build.stretchable = m_shape.stretchable;
  m_build.errorText = Text(136);
  WriteExtendVariant(m_build, layout(first, second, middle));
  SelectReconfigured(m_state);
}

}  // namespace

// Reports a shape that is no longer recognised to the user; exceptions that get this far end in a
// plain false.
bool ReconfigureExtendable(StackwellState& state, Progress& progress) {
  try {
    progress.setMaximum(100);
    std::optional<BuiltExtendable> shape = ReadBuiltExtendable(state.ReconfigureShape);
    if (!shape) {
      frame::ShowMessage(Text(146), kMessageFlags, Text(10));
      return false;
    }
    return RunAsOneStep(state, "Reconfigure Extendable Shape", [&](bool& changed) {
      // The shape is moved into the rewrite, so this body can run only once.
      ExtendRewrite(state, progress, std::move(*shape), changed).run();
      progress.setValue(100);
    });
  } catch (...) {
    return false;
  }
}

}  // namespace dvn::stackwell
