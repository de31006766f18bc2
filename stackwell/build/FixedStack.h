#pragma once

#include "stackwell/build/StackBuildValues.h"

// The formulas of a fixed-count stack: all N shapes shown, scaled with the group.
// Both throw HostError when the host refuses a write, DivisionByZero for a zero-sized shape.
namespace dvn::stackwell {

void WriteFixedHorizontal(const StackBuild& build);
void WriteFixedVertical(const StackBuild& build);
// Writes a built stack again for new values: group cells, base shape and copies, which were
// made anew from the base shape. The label box stays as it is.
void RewriteFixed(const StackBuild& build, bool vertical);

}  // namespace dvn::stackwell
