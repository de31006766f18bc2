#pragma once

#include "host/bus/generated/ShapesCalls.h"

namespace dvn::bus {

// The shapes of a page, a group or a master, read afresh at each call.
class ShapesProxy : public ShapesCalls {
 public:
  using ShapesCalls::ShapesCalls;
};

}  // namespace dvn::bus
