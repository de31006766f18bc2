#pragma once

#include "stackwell/StackwellState.h"
#include "stackwell/build/Progress.h"

namespace dvn::stackwell {

// Rewrites the stack named for reconfiguration (state.ReconfigureShape) in place with the stack
// options: same group, position, cross size and properties; the copies are made anew for the
// count. A fixed-count stack keeps its length while its shapes still fit; a variable-count
// stack grows or shrinks to show every copy. The whole rewrite is one undo step "Reconfigure
// Stack", undone again when a step fails. False, after a message, when it did not run.
bool ReconfigureStack(StackwellState& state, Progress& progress);

}  // namespace dvn::stackwell
