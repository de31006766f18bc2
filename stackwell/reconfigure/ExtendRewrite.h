#pragma once

#include "stackwell/StackwellState.h"
#include "stackwell/build/Progress.h"

namespace dvn::stackwell {

// Writes the spacing options into the spacing properties of the extendable shape named for
// reconfiguration (state.ReconfigureShape); its pieces, place and size stay. One undo step
// "Reconfigure Extendable Shape", undone again when a spacing is refused (text 136). False,
// after a message, when it did not run.
bool ReconfigureExtendable(StackwellState& state, Progress& progress);

}  // namespace dvn::stackwell
