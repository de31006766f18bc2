#pragma once

#include <sys/types.h>

#include "host/api/Handles.h"

namespace dvn::bus::bench {

// Records the resident size of the host process `pid`, serving `app`, before and while it has
// a drawing of 10,000 shapes open. False when it could not be measured.
bool MeasureHostMemory(api::Application& app, pid_t pid);

}  // namespace dvn::bus::bench
