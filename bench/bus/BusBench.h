#pragma once

#include "host/api/Handles.h"

namespace dvn::bus::bench {

// The application the bus benchmarks call: the running host, reached through the proxies.
void SetRemoteApplication(api::ApplicationPtr app);

}  // namespace dvn::bus::bench
