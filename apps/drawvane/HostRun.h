#pragma once

#include "apps/drawvane/HostOptions.h"

namespace dvn::host {

// Runs the host until it is told to end: opens the files and serves them on the session bus,
// in a window unless headless. When a host already serves, hands it the files instead and
// returns at once. Returns the exit code.
int RunHost(const HostOptions& options);

}  // namespace dvn::host
