#pragma once

namespace dvn::stackwell {

struct StackwellState;
class Progress;

// Builds the chosen shape in the host; true when built. Never throws.
bool BuildExtendable(StackwellState& state, Progress& progress);

}  // namespace dvn::stackwell
