#pragma once

#include <string>
#include <vector>

#include "apps/dvnctl/Commands.h"

namespace dvn::dvnctl {

// launch ADDON: starts the add-on program beside dvnctl (else on the PATH) with the host's
// launch switches, as the host's own menu would.
Command LaunchCommand();

// /drawvane=HANDLE /doc=N /page=N, and /shape=NAME when exactly one shape is selected.
std::vector<std::string> LaunchSwitches(api::Application& app);

}  // namespace dvn::dvnctl
