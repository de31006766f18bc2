#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The wizard's state machine: transition rows per state and the Back history of the path taken.
namespace dvn::frame {

// Entry e holds the state that event e leads to; 0 means no transition of its own (state 0).
using TransitionRow = std::vector<std::int16_t>;

inline constexpr std::int16_t kEventNone = 0;
inline constexpr std::int16_t kEventBack = 4095;
inline constexpr std::int16_t kStateInternalError = 0;
inline constexpr std::int16_t kStateStart = 1;
inline constexpr std::int16_t kStateEnd = 14;

class StateMachine {
 public:
  // A fresh machine for `stateCount` states and rows with entries 0 to `rowBound`; 0 on success.
  std::int16_t InitMachine(std::int16_t stateCount, std::int16_t rowBound);
  // Stores a copy of `row` for `state`; a skip-flagged state is never returned by Back. 0 on
  // success.
  std::int16_t DefineState(std::int16_t state, const TransitionRow& row,
                           std::optional<bool> skip = std::nullopt);
  // Stands in `state` with an empty history; 0 on success.
  std::int16_t StartMachine(std::int16_t state);
  // Event 0 answers the current state; Back walks the path taken; any other event follows the row.
  std::int16_t GetNextState(std::int16_t event);
  std::int16_t CurrentState() const { return m_current; }

 private:
  struct StateDef {
    bool defined = false;
    bool skip = false;
    TransitionRow row;
  };

  std::int16_t back();
  std::int16_t follow(std::int16_t event);
  void enter(std::int16_t state);

  std::vector<StateDef> m_states;
  std::int16_t m_rowBound = -1;
  std::int16_t m_current = kStateInternalError;
  bool m_started = false;
  std::vector<std::int16_t> m_history;
};

// Creates the program's state machine.
std::unique_ptr<StateMachine> GetStateMachine();

}  // namespace dvn::frame
