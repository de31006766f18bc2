/*
 * Lets waiting messages run, so a cancel can arrive before it is tested.
 */
#include "stackwell/BuildControl.h"

#include "frame/Yield.h"

namespace dvn::stackwell {

void YieldAndTestCancel(const StackwellState& state) {
  frame::YieldToMessageLoop();
  if (state.CancelRequested) throw BuildCancelled{};
}

}  // namespace dvn::stackwell
