#pragma once

// The activation handler's beep, counted so that tests can tell whether it sounded.
namespace dvn::frame {

void Beep();
int BeepsSoFar();

}  // namespace dvn::frame
