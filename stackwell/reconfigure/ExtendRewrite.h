#pragma once

#include "stackwell/StackwellState.h"
#include "stackwell/build/Progress.h"

namespace dvn::stackwell {

// Rebuilds the extendable shape named for reconfiguration (state.ReconfigureShape) in place from
// its own pieces with the extend options, as a new build of those options from those pieces
// would make it: same group, position, length along the axis and properties; its spacings, its
// middle (three pieces) and its direction follow the options. Turned to the other direction,
// the shape is laid out as if turned a quarter: each piece's length and cross size swap. The
// piece count stays the shape's. One undo step "Reconfigure Extendable Shape", undone again
// when a spacing is refused (text 136) or a step fails. False, after a message, when it did
// not run.
bool ReconfigureExtendable(StackwellState& state, Progress& progress);

}  // namespace dvn::stackwell
