/*
 * Drives the wizard from state to state with a table of rows and remembers the path for Back.
 * InitMachine sizes the table, DefineState fills it and StartMachine enables events; until then
 * GetNextState just returns the current state. An event without a valid target leads to the
 * internal error state.
 */
#include "frame/StateMachine.h"

#include <algorithm>

namespace dvn::frame {
namespace {

constexpr std::int16_t kOk = 0;
constexpr std::int16_t kBadArgument = 1;
constexpr std::int16_t kNotInitialised = 2;

}  // namespace

std::int16_t StateMachine::InitMachine(std::int16_t stateCount, std::int16_t rowBound) {
  if (stateCount <= 0 || rowBound < 0) return kBadArgument;
  m_states.assign(static_cast<std::size_t>(stateCount), StateDef{});
  m_rowBound = rowBound;
  m_current = kStateInternalError;
  m_started = false;
  m_history.clear();
  return kOk;
}

std::int16_t StateMachine::DefineState(std::int16_t state, const TransitionRow& row,
                                       std::optional<bool> skip) {
  if (m_states.empty()) return kNotInitialised;
  if (state < 0 || state >= static_cast<std::int16_t>(m_states.size())) return kBadArgument;
  // Rows include the entry for event 0, so a bound of 5 needs exactly six entries.
  if (row.size() != static_cast<std::size_t>(m_rowBound) + 1) return kBadArgument;
  m_states[state] = StateDef{true, skip.value_or(false), row};
  return kOk;
}

std::int16_t StateMachine::StartMachine(std::int16_t state) {
  if (m_states.empty()) return kNotInitialised;
  if (state < 0 || state >= static_cast<std::int16_t>(m_states.size())) return kBadArgument;
  m_current = state;
  m_started = true;
  m_history.clear();
  return kOk;
}

std::int16_t StateMachine::GetNextState(std::int16_t event) {
  if (!m_started || event == kEventNone) return m_current;
  return event == kEventBack ? back() : follow(event);
}

std::int16_t StateMachine::back() {
  while (!m_history.empty()) {
    const std::int16_t previous = m_history.back();
    m_history.pop_back();
    // Skipped states are dropped for good: from 3 with history 1, 2 and 2 skipped, Back lands on
    // 1. If all entries are skipped, the current state stays.
    if (!m_states[previous].skip) {
      m_current = previous;
      break;
    }
  }
  return m_current;
}

std::int16_t StateMachine::follow(std::int16_t event) {
  const StateDef& def = m_states[m_current];
  // Checked before indexing the row, since an event may exceed the bound.
  const bool listed = def.defined && event > 0 && event <= m_rowBound;
  const std::int16_t next = listed ? def.row[event] : kStateInternalError;
  enter(next < 0 || next >= static_cast<std::int16_t>(m_states.size()) ? kStateInternalError
                                                                       : next);
  return m_current;
}

// Entering a state already on the path cuts the loop out of the history, so Back never
// returns into a detour (a failed build back to its options page).
void StateMachine::enter(std::int16_t state) {
  // The current state is pushed before the search, so re-entering it adds nothing. With history 1,
  // 2 and current 3, entering 2 gives 1, 2, 3 and then cuts it to 1.
  m_history.push_back(m_current);
  const auto earlier = std::find(m_history.begin(), m_history.end(), state);
  m_history.erase(earlier, m_history.end());
  m_current = state;
}

std::unique_ptr<StateMachine> GetStateMachine() {
  return std::make_unique<StateMachine>();
}

}  // namespace dvn::frame
