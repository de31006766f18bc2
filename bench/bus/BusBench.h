#pragma once

#include "host/api/Handles.h"

namespace dvn::bus::bench {

// The application the bus benchmarks call: the running host, reached through the proxies.
void SetRemoteApplication(api::ApplicationPtr app);

// Records whether the runs read back what they wrote, the same over the bus as in-process.
bool CheckReadBacks();

}  // namespace dvn::bus::bench
