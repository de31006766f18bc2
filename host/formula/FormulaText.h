#pragma once

#include <string>

#include "host/formula/Slot.h"

namespace dvn::formula {

// A formula that evaluates to `value` (what SETF writes): "3 in", "\"text\"", TRUE.
std::string formulaTextOf(const Slot& value);

}  // namespace dvn::formula
