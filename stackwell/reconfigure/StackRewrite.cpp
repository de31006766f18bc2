/*
 * Rebuilds an existing stack from its own pieces: it reads the stack, checks the options, sizes
 * the group, replaces the copies and hands everything to the fixed or variable writer.
 * StackRewrite carries the pieces from BuiltStack over into the StackBuild the writers take. The
 * options come first because the sizes and the copies depend on the count and spacing. All changes
 * happen inside RunAsOneStep, which undoes them when a step throws.
 */
#include "stackwell/reconfigure/StackRewrite.h"

#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

#include "frame/dvnInterface.h"
#include "host/api/Cell.h"
#include "host/api/Shape.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/build/BuildControl.h"
#include "stackwell/build/FixedStack.h"
#include "stackwell/build/FormulaWrites.h"
#include "stackwell/build/NumberText.h"
#include "stackwell/build/VariableStack.h"
#include "stackwell/reconfigure/BuiltStack.h"
#include "stackwell/reconfigure/OneStep.h"

namespace dvn::stackwell {
namespace {

// The members' guarded placement cells become plain values, which the writers then replace.
void Unguard(const api::ShapePtr& shape, std::initializer_list<const char*> extra = {}) {
  // A stack may lack some pieces, such as the cover or the anchor; those are passed over.
  if (!shape) return;
  std::vector<const char*> names = {"PinX", "PinY", "Width", "Height"};
  names.insert(names.end(), extra);
  for (const char* name : names) {
    const api::CellPtr cell = shape->Cells(name);
    // The forced write is needed because a guarded cell does not take an ordinary one. The current
    // result is kept as the number.
    cell->SetFormulaForce(NumberText(cell->ResultIU()).trimmed().toStdString());
  }
}

class StackRewrite {
 public:
  StackRewrite(StackwellState& state, Progress& progress, BuiltStack stack, bool& changed)
      : m_state(state), m_build(progress), m_stack(std::move(stack)), m_changed(changed) {}

  void run();

 private:
  void readOptions();
  void sizeGroup();
  void makeCopies();
  void fillBuild();

  StackwellState& m_state;
  StackBuild m_build;
  BuiltStack m_stack;
  bool& m_changed;  // set once the document was changed
  QString m_along;
  QString m_cross;
};

void StackRewrite::readOptions() {
  // The sign of the count is dropped: -3 builds three shapes, while 0 and 51 are refused.
  m_build.N = std::abs(static_cast<int>(m_state.stackCount));
  if (m_build.N < 1 || m_build.N > 50) throw OptionRefused{125};
  m_build.s = EvaluateLength(m_state, m_state.stackSpacing, 126, false, m_changed);
  m_build.d = EvaluateLength(m_state, m_state.stackScattering, 127, false, m_changed);
}

// A fixed-count stack keeps its length when N shapes and spacings still fit in it; otherwise,
// and always for a variable-count stack, each shape keeps its length and the group follows.
void StackRewrite::sizeGroup() {
  const api::ShapePtr& group = m_stack.group;
  const double shape = m_stack.base->Cells(m_along.toStdString())->ResultIU();
  double length = group->Cells(m_along.toStdString())->ResultIU();
  // A length of 10 for 4 shapes with spacing 0.5 leaves 2 for each. With spacing 3 the result is
  // -0.5, so the shapes keep their own length and the group grows to fit.
  double element = length / m_build.N - m_build.s;
  if (!m_stack.fixed || element <= 0) {
    element = shape;
    length = m_build.N * (shape + m_build.s);
  }
  const double cross = group->Cells(m_cross.toStdString())->ResultIU();
  m_build.W = m_stack.vertical ? cross : element;
  m_build.H = m_stack.vertical ? element : cross;
  WriteFormula(group, m_along, NumberText(length).trimmed());
}

void StackRewrite::makeCopies() {
  Unguard(m_stack.base);
  Unguard(m_stack.anchor);
  Unguard(m_stack.cover, {"Scratch.A1"});
  for (const api::ShapePtr& copy : m_stack.copies) copy->Delete();
  // The base is the first shape of the stack, so a count of 4 needs three duplicates and a count
  // of 1 none. They are taken after the base is unguarded and so start with plain placement
  // values.
  for (int k = 1; k < m_build.N; ++k) m_build.copies.push_back(m_stack.base->Duplicate());
}

void StackRewrite::fillBuild() {
  StackBuild& b = m_build;
  b.group = m_stack.group;
  b.base = m_stack.base;
  b.cover = m_stack.cover;
  b.anchor = m_stack.anchor;
  b.label = m_stack.label;
  b.G = QString::fromStdString(b.group->Name());
  b.r = m_stack.r;
  b.r2 = m_stack.r + 1;
}

void StackRewrite::run() {
  // The axis names must be set before sizeGroup, which reads and writes cells by them.
  m_along = m_stack.vertical ? "Height" : "Width";
  m_cross = m_stack.vertical ? "Width" : "Height";
  readOptions();
  YieldAndTestCancel(m_state);
  fillBuild();
  sizeGroup();
  makeCopies();
  // The last point at which a cancel can stop the run before the writers start; the undo step then
  // brings the deleted copies back.
  YieldAndTestCancel(m_state);
  if (m_stack.fixed)
    RewriteFixed(m_build, m_stack.vertical);
  else
    RewriteVariable(m_build, m_stack.vertical);
  SelectReconfigured(m_state);
}

}  // namespace

bool ReconfigureStack(StackwellState& state, Progress& progress) {
  try {
    progress.setMaximum(100);
    // The stack is read before the undo scope opens, so an unreadable shape leaves the document
    // untouched.
    std::optional<BuiltStack> stack = ReadBuiltStack(state.ReconfigureShape);
    if (!stack) {
      frame::ShowMessage(Text(146), kMessageFlags, Text(10));
      return false;
    }
    return RunAsOneStep(state, "Reconfigure Stack", [&](bool& changed) {
      StackRewrite(state, progress, std::move(*stack), changed).run();
    });
  } catch (...) {
    return false;
  }
}

}  // namespace dvn::stackwell
