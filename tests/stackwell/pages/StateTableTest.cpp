/*
 * Feeds sequences of events into the wizard's state table and compares the states it passes
 * through, without opening a page. For each path a machine is sized, filled by BuildStateTable and
 * started, in that order, before the first event is sent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/StateMachine.h"
#include "stackwell/Stackwell.h"

namespace dvn::stackwell {
namespace {

// states has one entry more than events, because the first event 0 already yields state 1.
struct Path {
  const char* name;
  std::vector<std::int16_t> events;  // after the first event 0
  std::vector<std::int16_t> states;  // from state 1 on
};

TEST(StateTable, TheWizardsPathsLeadThroughTheStatesInOrder) {
  // Event 1 cancels, 4095 goes back, and 2, 3 and 4 depend on the state. In state 9, for example,
  // 2 leads to 13, but a failed build returns to the options: 3 to state 4 for a stack, 4 to state
  // 5 for an extendable shape.
  const Path paths[] = {
      {"stackable", {2, 2, 2, 2, 2, 2, 2}, {1, 2, 3, 4, 6, 9, 13, 14}},
      {"extendable, three pieces", {2, 2, 3, 2, 3, 3, 2, 2, 2}, {1, 2, 3, 5, 6, 7, 8, 9, 13, 14}},
      {"extendable, two pieces", {2, 2, 3, 2, 3, 2, 2, 2}, {1, 2, 3, 5, 6, 7, 9, 13, 14}},
      {"failed stack build", {2, 2, 2, 2, 2, 3}, {1, 2, 3, 4, 6, 9, 4}},
      {"failed extendable build", {2, 2, 3, 2, 3, 2, 4}, {1, 2, 3, 5, 6, 7, 9, 5}},
      {"cancel on the welcome page", {2, 1, 2, 2}, {1, 2, 12, 13, 14}},
      {"cancel during the build", {2, 2, 2, 2, 2, 1, 2, 2}, {1, 2, 3, 4, 6, 9, 12, 13, 14}},
      {"cancel on the third piece", {2, 2, 3, 2, 3, 3, 1, 2, 2}, {1, 2, 3, 5, 6, 7, 8, 12, 13, 14}},
      {"no host", {1, 2, 2}, {1, 12, 13, 14}},
      {"back from the type page", {2, 2, 4095}, {1, 2, 3, 2}},
      {"back twice from the first piece", {2, 2, 2, 2, 4095, 4095}, {1, 2, 3, 4, 6, 4, 3}},
      {"reconfiguration events lead to the end", {3, 2, 2, 2}, {1, 11, 12, 13, 14}},
      {"an event without a row entry", {2, 3, 2}, {1, 2, 0, 14}},
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(path.name);
    Stackwell program;
    auto machine = frame::GetStateMachine();
    ASSERT_EQ(machine->InitMachine(15, program.rowBound()), 0);
    program.BuildStateTable(*machine);
    ASSERT_EQ(machine->StartMachine(1), 0);
    // Event 0 enters the table and must give state 1; the events of the path follow from there.
    std::vector<std::int16_t> states{machine->GetNextState(0)};
    for (const std::int16_t event : path.events) states.push_back(machine->GetNextState(event));
    EXPECT_EQ(states, path.states);
  }
}

}  // namespace
}  // namespace dvn::stackwell
