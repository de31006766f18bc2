#pragma once

#include <cstdint>

namespace dvn::formula {

// A cell of a store, numbered from 0; kNoCell for none.
using CellId = std::uint32_t;
inline constexpr CellId kNoCell = 0xFFFFFFFFu;

}  // namespace dvn::formula
