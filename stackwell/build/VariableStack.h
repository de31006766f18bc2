#pragma once

#include "stackwell/build/StackBuildValues.h"

// The formulas of a variable-count stack: as many of the N shapes shown as fit the group's
// length, with the custom properties, user cell and action that configure it.
// Both throw HostError when the host refuses a write, DivisionByZero for a zero-sized shape.
namespace dvn::stackwell {

void WriteVariableHorizontal(const StackBuild& build);
void WriteVariableVertical(const StackBuild& build);

// The group's part: custom properties, scratch row 1, the size feedback row and the action.
void WriteVariableStackGroup(const StackBuild& build, bool vertical);
// The values of the group's spacing and scattering properties.
void WriteSpacingProperties(const StackBuild& build, bool vertical);
// Writes a built stack again for new values: spacing properties, base shape, cover rectangle,
// anchor square and copies, which were made anew from the base shape. The label box and the
// group's other rows stay as they are.
void RewriteVariable(const StackBuild& build, bool vertical);

}  // namespace dvn::stackwell
