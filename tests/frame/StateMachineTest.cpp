/*
 * Walks the state machine through event sequences and checks the state each event yields,
 * including the way back. A machine has to be initialised with its state count and highest event,
 * then given rows, then started; only after that does GetNextState move it. Rows come one at a
 * time through DefineState or in bulk through DefineStateTable. Zero is both the success code of
 * the set-up calls and the number of the state that errors lead to.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <vector>

#include "frame/StateMachine.h"
#include "frame/StateTable.h"

namespace dvn::frame {
namespace {

// states[i] is the answer to events[i], so both lists have the same length, and the start state 1
// is not listed.
struct Walk {
  const char* name;
  std::vector<std::int16_t> events;
  std::vector<std::int16_t> states;
};

// A table shaped like the programs': 5 and 7 are loading states without a page.
class StateMachineWalk : public testing::TestWithParam<Walk> {
 protected:
  void SetUp() override {
    // States run from 0 to 14 and events from 0 to 4. The table leaves state 10 without a row,
    // though state 9 leads to it, so that a walk can reach an undefined state.
    ASSERT_EQ(machine.InitMachine(15, 4), 0);
    ASSERT_EQ(DefineStateTable(machine, 4,
                               {
                                   {1, {{1, 2}, {3, 13}}},
                                   {2, {{1, 3}, {2, 5}, {3, 13}}},
                                   {3, {{1, 4}, {3, 13}}},
                                   {4, {{1, 5}, {3, 13}}},
                                   {5, {{1, 6}, {2, 2}, {3, 13}}, true},
                                   {6, {{1, 7}, {3, 13}}},
                                   {7, {{1, 8}, {3, 13}}, true},
                                   {8, {{1, 9}, {3, 13}}},
                                   {9, {{1, 10}, {3, 13}}},
                                   {13, {{1, 14}}},
                                   {14, {}},
                                   {0, {{1, 14}}},
                               }),
              0);
    ASSERT_EQ(machine.StartMachine(1), 0);
  }
  StateMachine machine;
};

TEST_P(StateMachineWalk, FollowsRowsAndWalksBackAlongThePathTaken) {
  const Walk& walk = GetParam();
  std::vector<std::int16_t> states;
  for (const std::int16_t event : walk.events) states.push_back(machine.GetNextState(event));
  EXPECT_EQ(states, walk.states);
  EXPECT_EQ(machine.CurrentState(), states.back());
}

// 4095 is the event for going back. In BackSkipsEveryFlaggedStateOnThePath the walk is 1, 2, 5, 6,
// 7, 8; the first step back passes over flagged 7 to 6, the second over flagged 5 to 2.
INSTANTIATE_TEST_SUITE_P(
    Rules, StateMachineWalk,
    testing::Values(
        Walk{"EventZeroKeepsTheStartState", {0, 0, 1}, {1, 1, 2}},
        Walk{"FirstEventIsATransitionFromTheStart", {1, 1}, {2, 3}},
        Walk{"BackReturnsWhereItCameFrom", {1, 1, 1, 4095, 4095}, {2, 3, 4, 3, 2}},
        Walk{"BackSkipsFlaggedLoadingStates", {1, 1, 1, 1, 1, 4095}, {2, 3, 4, 5, 6, 4}},
        Walk{"BackSkipsEveryFlaggedStateOnThePath",
             {1, 2, 1, 1, 1, 4095, 4095},
             {2, 5, 6, 7, 8, 6, 2}},
        Walk{"BackAfterBackAndForward", {1, 1, 4095, 1, 1, 4095}, {2, 3, 2, 3, 4, 3}},
        Walk{"ZeroEntryLeadsToInternalError", {1, 1, 1, 1, 1, 1, 2}, {2, 3, 4, 5, 6, 7, 0}},
        Walk{"EventOutsideTheRowLeadsToInternalError", {1, 7}, {2, 0}},
        Walk{"InternalErrorLeadsToTheEnd", {1, 7, 1}, {2, 0, 14}},
        Walk{"UndefinedStateLeadsToInternalError",
             {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
             {2, 3, 4, 5, 6, 7, 8, 9, 10, 0}},
        Walk{"BackWithNoHistoryStays", {4095}, {1}},
        // A failure on a loading state returns to an earlier page: Back must not re-enter the
        // detour, it goes on along the path before that page.
        Walk{"ReturnToAnEarlierPageCutsTheDetour", {1, 1, 1, 1, 2, 4095}, {2, 3, 4, 5, 2, 1}}),
    [](const auto& p) { return std::string(p.param.name); });

// A row needs an entry for event 0 too, so with a highest event of 5 it has six entries and a row
// of five is refused. State numbers end one below the count: 14 is accepted and 15 is not.
TEST(StateMachine, RefusesWorkBeforeInitAndRowsOfTheWrongSize) {
  StateMachine machine;
  EXPECT_NE(machine.DefineState(1, TransitionRow(5, 0)), 0);
  EXPECT_NE(machine.StartMachine(1), 0);
  EXPECT_EQ(machine.GetNextState(1), 0) << "a machine that never started answers no state";
  EXPECT_NE(machine.InitMachine(15, -1), 0);
  ASSERT_EQ(machine.InitMachine(15, 5), 0);
  EXPECT_NE(machine.DefineState(1, TransitionRow(5, 0)), 0);
  EXPECT_NE(machine.DefineState(15, TransitionRow(6, 0)), 0);
  EXPECT_EQ(machine.DefineState(14, TransitionRow(6, 0)), 0);
  EXPECT_NE(machine.StartMachine(15), 0);
}

TEST(StateMachine, DefinedRowIsACopy) {
  StateMachine machine;
  ASSERT_EQ(machine.InitMachine(15, 5), 0);
  TransitionRow row(6, 0);
  row[2] = 3;
  ASSERT_EQ(machine.DefineState(1, row), 0);
  row[2] = 9;
  ASSERT_EQ(machine.StartMachine(1), 0);
  EXPECT_EQ(machine.GetNextState(2), 3);
}

TEST(StateTable, ResetsTheRowBetweenStatesAndStopsAtTheFirstFailure) {
  StateMachine machine;
  ASSERT_EQ(machine.InitMachine(15, 5), 0);
  EXPECT_NE(DefineStateTable(machine, 5,
                             {
                                 {1, {{1, 12}, {2, 2}, {3, 11}}},
                                 {2, {{2, 3}}},
                                 {3, {{6, 4}}},  // outside the row: stops here
                                 {4, {{2, 6}}},
                             }),
            0);
  // State 1's row sends event 3 to 11; had that entry been carried over into state 2's row, the
  // answer here would be 11 instead of 0.
  ASSERT_EQ(machine.StartMachine(2), 0);
  EXPECT_EQ(machine.GetNextState(3), 0) << "state 1's event 3 leaked into state 2's row";
  ASSERT_EQ(machine.StartMachine(2), 0);
  EXPECT_EQ(machine.GetNextState(2), 3);
  // State 4 can be started without a row. Its event 2 would give 6 had the table gone on past the
  // failure.
  ASSERT_EQ(machine.StartMachine(4), 0);
  EXPECT_EQ(machine.GetNextState(2), 0) << "a row after the failing one was defined";
}

}  // namespace
}  // namespace dvn::frame
