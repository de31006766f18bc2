/*
 * Recognises a stack by sorting the members of its group into roles according to their formulas,
 * and turns the result into option values. The group is checked for its marker first, then each
 * member is classified and stored, and at last the set of roles is tested as a whole. One member
 * that fits no role, or a role filled twice, rejects the stack. Formulas are compared in a
 * normalised form, so local syntax, case and blanks do not matter.
 */
#include "stackwell/reconfigure/BuiltStack.h"

#include <QString>

#include "frame/dvnLocal.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/HostError.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/build/FormulaWrites.h"

namespace dvn::stackwell {
namespace {

// A cell's formula in universal syntax, upper case, without blanks; empty when there is none.
QString Normalised(const api::ShapePtr& shape, const QString& cell) {
  if (!shape->CellExists(cell.toStdString(), 0)) return {};
  const QString formula = QString::fromStdString(shape->Cells(cell.toStdString())->Formula());
  return frame::DelocaliseFormula(formula).remove(' ').toUpper();
}

// The scratch row whose C and D cells follow the group's A1 and B1: a stack element's. 0 when
// the shape has none.
int ElementRow(const api::ShapePtr& shape) {
  // Both cells must match in the same row, because other rows may serve other purposes. Rows count
  // from 1, which leaves 0 free for "none".
  const int rows = shape->RowCount(api::section::Scratch);
  for (int row = 1; row <= rows; ++row) {
    const QString n = QString::number(row);
    if (Normalised(shape, "Scratch.C" + n).endsWith("!SCRATCH.A1") &&
        Normalised(shape, "Scratch.D" + n).endsWith("!SCRATCH.B1"))
      return row;
  }
  return 0;
}

enum class Member { Element, Label, Cover, Anchor, Unknown };

Member Classify(const api::ShapePtr& shape, int& row) {
  // The row is handed back to Sort even when it is 0. The tests run in this order and the first
  // match decides the role.
  row = ElementRow(shape);
  if (row > 0) return Member::Element;
  if (Normalised(shape, "Width").contains("TEXTWIDTH(")) return Member::Label;
  if (Normalised(shape, "Scratch.D1").startsWith("MOD(")) return Member::Cover;
  if (Normalised(shape, "FillForegnd").endsWith("!SCRATCH.C1")) return Member::Anchor;
  return Member::Unknown;
}

// The base shape starts half a spacing from the group's start edge; its copies are placed by
// their number.
bool IsBase(const api::ShapePtr& element, int row, bool& vertical) {
  // For row 2 the formula must end in "SCRATCH.C2/2)". The pin that carries this ending also tells
  // the direction: PinX for horizontal, PinY for vertical.
  const QString start = "SCRATCH.C" + QString::number(row) + "/2)";
  if (Normalised(element, "PinX").endsWith(start)) {
    vertical = false;
    return true;
  }
  if (Normalised(element, "PinY").endsWith(start)) {
    vertical = true;
    return true;
  }
  return false;
}

bool Sort(const api::ShapePtr& member, BuiltStack& stack, int& elementRow) {
  int row = 0;
  switch (Classify(member, row)) {
    case Member::Element: {
      // The first element fixes the row, and each later one must use the same, so that one number
      // is enough for the whole stack.
      if (elementRow != 0 && row != elementRow) return false;
      elementRow = row;
      bool vertical = false;
      if (!IsBase(member, row, vertical)) {
        stack.copies.push_back(member);
        return true;
      }
      if (stack.base) return false;
      stack.base = member;
      stack.vertical = vertical;
      return true;
    }
    case Member::Label:
      if (stack.label) return false;
      stack.label = member;
      return true;
    case Member::Cover:
      if (stack.cover) return false;
      stack.cover = member;
      return true;
    case Member::Anchor:
      if (stack.anchor) return false;
      stack.anchor = member;
      return true;
    case Member::Unknown:
      return false;
  }
  return false;
}

std::optional<BuiltStack> Recognise(const api::ShapePtr& shape) {
  if (!shape || !shape->IsGroup()) return std::nullopt;
  // The marker is upper-cased here because Normalised returns upper case.
  if (Normalised(shape, "Scratch.D1") != Quoted(Text(12)).toUpper()) return std::nullopt;
  BuiltStack stack;
  stack.group = shape;
  const api::ShapesPtr members = shape->Shapes();
  // Members count from 1. stack.r is passed by reference and carries the elements' row from one
  // member to the next.
  for (int i = 1; i <= members->Count(); ++i)
    if (!Sort(members->Item(i), stack, stack.r)) return std::nullopt;
  // Without a base, count() would be wrong, as it adds one for the base to the number of copies.
  if (!stack.base || !stack.label) return std::nullopt;
  // Cover and anchor come as a pair: neither means a fixed count, both a variable one, and one
  // alone is refused.
  stack.fixed = !stack.cover && !stack.anchor;
  if (!stack.fixed && !(stack.cover && stack.anchor)) return std::nullopt;
  if (!stack.fixed && !shape->CellExists("Prop.Spacing", 0)) return std::nullopt;
  return stack;
}

// A length in inches as the options page shows it.
QString LengthOption(double inches) {
  // Ten significant digits hide rounding noise, so 0.30000000000000004 is shown as 0.3.
  return frame::LocaliseFormula(QString::number(inches, 'g', 10) + " in.");
}

}  // namespace

// Reads the group at each call, so the value follows later edits; a host failure is not caught
// here.
double BuiltStack::spacing() const {
  return group->Cells("Scratch.A1")->ResultIU();
}

double BuiltStack::scattering() const {
  return group->Cells("Scratch.B1")->ResultIU();
}

std::optional<BuiltStack> ReadBuiltStack(const api::ShapePtr& shape) {
  try {
    return Recognise(shape);
  } catch (const api::HostError&) {
    return std::nullopt;
  }
}

void ReadStackOptions(const BuiltStack& stack, StackwellState& state) {
  state.ShapeKind = 0;
  state.stackType = stack.fixed ? 1 : 0;
  state.stackAlignment = stack.vertical ? 1 : 0;
  // Three copies and the base give a count of 4.
  state.stackCount = static_cast<std::int16_t>(stack.count());
  state.stackSpacing = LengthOption(stack.spacing());
  state.stackScattering = LengthOption(stack.scattering());
}

}  // namespace dvn::stackwell
