#pragma once

#include "host/api/Handles.h"

namespace dvn::bus::bench {

// The calls of building a 50-copy stack on the active page: a piece, its copies each placed by
// formulas that follow the group, the group and its size property.
void RunStackSequence(api::Application& app);

}  // namespace dvn::bus::bench
