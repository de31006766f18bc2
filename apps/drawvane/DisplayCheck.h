#pragma once

namespace dvn::host {

// Whether a display of this machine is named and listening: an X server's local socket or the
// Wayland compositor's. The offscreen platform counts as one.
bool DisplayReachable();

}  // namespace dvn::host
