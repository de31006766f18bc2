/*
 * Expands sparse state rows into the dense transition arrays that DefineState takes, one call per
 * row.
 */
#include "frame/StateTable.h"

#include <algorithm>

namespace dvn::frame {
namespace {

constexpr std::int16_t kEventOutsideRow = 1;

}  // namespace

std::int16_t DefineStateTable(StateMachine& machine, std::int16_t rowBound,
                              std::initializer_list<StateRow> rows) {
  // Indexed directly by event, hence one slot more than the bound: a bound of 3 covers events 0 to
  // 3, and unlisted events stay 0.
  TransitionRow row(static_cast<std::size_t>(std::max<std::int16_t>(rowBound, 0)) + 1, 0);
  for (const StateRow& definition : rows) {
    for (const auto& [event, next] : definition.transitions) {
      if (event < 0 || event > rowBound) return kEventOutsideRow;
      row[event] = next;
    }
    const std::int16_t status = machine.DefineState(definition.state, row, definition.skip);
    if (status != 0) return status;
    std::fill(row.begin(), row.end(), 0);
  }
  return 0;
}

}  // namespace dvn::frame
