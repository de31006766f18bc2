#pragma once

#include <optional>
#include <vector>

#include "host/api/Handles.h"
#include "stackwell/StackwellState.h"

// A stack this program built, recognised from its group's members and formulas.
namespace dvn::stackwell {

struct BuiltStack {
  api::ShapePtr group;
  api::ShapePtr base;
  api::ShapePtr label;
  api::ShapePtr cover;   // variable count only
  api::ShapePtr anchor;  // variable count only
  std::vector<api::ShapePtr> copies;
  int r = 0;  // the elements' scratch row that follows the group
  bool fixed = false;
  bool vertical = false;

  int count() const { return static_cast<int>(copies.size()) + 1; }
  // The spacing and scattering in inches as the stack shows them now.
  double spacing() const;
  double scattering() const;
};

// The stack that `shape` is, or nothing when it is not a stack of ours or its members no longer
// fit one. Reads the host; a host failure answers nothing.
std::optional<BuiltStack> ReadBuiltStack(const api::ShapePtr& shape);

// Sets the stack options of `state` to the stack's kind, alignment, count, spacing and
// scattering.
void ReadStackOptions(const BuiltStack& stack, StackwellState& state);

}  // namespace dvn::stackwell
