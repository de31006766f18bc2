/*
 * Holds the two guards the builders call between steps, which turn a pending cancel or a missing
 * host into an exception.
 */
#include "stackwell/build/BuildControl.h"

#include "frame/Yield.h"
#include "frame/dvnreg.h"
#include "host/api/HostError.h"

namespace dvn::stackwell {

void YieldAndTestCancel(const StackwellState& state) {
  // Yielding first lets a waiting Cancel click set the flag before it is tested.
  frame::YieldToMessageLoop();
  if (state.CancelRequested) throw BuildCancelled{};
}

api::Application& ConnectedHost() {
  if (!frame::HostApp()) throw api::HostError(api::ErrorCode::Disconnected, "no host");
  return *frame::HostApp();
}

}  // namespace dvn::stackwell
