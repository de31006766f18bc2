#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "frame/StateMachine.h"

namespace dvn::frame {

// One row of a program's state table: the events it lists and where they lead.
struct StateRow {
  std::int16_t state = 0;
  std::vector<std::pair<std::int16_t, std::int16_t>> transitions;  // event, next state
  std::optional<bool> skip = std::nullopt;
};

// Defines the rows in order through one row array that is reset after every row; stops at the
// first DefineState that fails and returns its status (0 when all were defined).
std::int16_t DefineStateTable(StateMachine& machine, std::int16_t rowBound,
                              std::initializer_list<StateRow> rows);

}  // namespace dvn::frame
