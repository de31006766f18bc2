#pragma once

namespace dvn::frame {

// Lets pending window events run: repaints, button presses, host events.
void YieldToMessageLoop();

}  // namespace dvn::frame
