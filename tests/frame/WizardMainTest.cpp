/*
 * Runs the frame's Main over small table-driven programs and compares the states visited, the
 * message boxes shown and the title left behind with what each case expects. A TableProgram gives
 * its rows to the state machine, then answers each state with a queued step or a standing action.
 * The step sets the event in the shared WizardState, and the event selects the next state from the
 * row. Message boxes are answered by code, so a run waits for nobody. Their history is shared by
 * the whole process, so a test clears it before it counts.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QCoreApplication>
#include <QTest>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>

#include "frame/MessageBox.h"
#include "frame/ProgramTitle.h"
#include "frame/SingleInstance.h"
#include "frame/StateTable.h"
#include "frame/Wizard.h"
#include "frame/dvnLocal.h"

namespace dvn::frame {
namespace {

using Step = std::function<void(WizardState&)>;

// The code is captured by value because the step runs long after this call has returned.
Step event(std::int16_t code) {
  return [code](WizardState& s) { s.CurrentEvent = code; };
}

// The event is set before the throw, so a run that skips failures still has a way on: in the
// Stackwell table failAfter(2) in state 2 leaves event 2, which leads to state 3.
Step failAfter(std::int16_t code) {
  return [code](WizardState& s) {
    s.CurrentEvent = code;
    throw std::runtime_error("state failed");
  };
}

// Throws with CurrentEvent as the state found it, so the failing state itself gives no way on.
const Step kFailWithoutEvent = [](WizardState&) { throw std::runtime_error("state failed"); };

// The request is kept as a nonzero flag next to an ordinary event. State 12 of the Rowkeeper table
// tests the flag to choose its own event.
const Step kFinishRequested = [](WizardState& s) {
  s.FinishRequested = -1;
  s.CurrentEvent = 2;
};

// The process id keeps test processes running side by side from meeting as instances of one
// program. Within one process the result is the same each time, which SecondInstance relies on to
// claim the very name its programs use.
QString uniqueName(const char* base) {
  return QString("%1-%2").arg(base).arg(QCoreApplication::applicationPid());
}

// A small program on the frame: each run of a state takes the next step queued for it, or the
// state's standing action. Pages are steps that set the event, as their buttons would.
class TableProgram : public WizardProgram {
 public:
  // The rows are only kept here; the machine gets them in BuildStateTable. The info stays public,
  // so a test can change a text or flag between construction and Main.
  TableProgram(StartupOrder order, std::int16_t bound, std::vector<StateRow> rows)
      : m_order(order), m_bound(bound), m_rows(std::move(rows)) {
    info.title = "Sample";
    info.instanceName = uniqueName("FrameSample");
    info.alreadyRunning = "Already running. Switch?";
    info.alreadyRunningFlags = 4132;
    info.secondTitleSuffix = "- 2";
    info.automationError = "Automation failed.";
    info.automationErrorFlags = 4112;
  }
  WizardState& wizardState() override { return state; }
  StartupOrder startupOrder() const override { return m_order; }
  std::int16_t rowBound() const override { return m_bound; }
  void LoadTexts() override { textsLoaded = true; }
  ProgramInfo programInfo() const override { return info; }
  // Expands the sparse rows into full ones with a slot for each event from 0 to the bound. Slots
  // not named stay 0 and so lead to state 0: with bound 5, row 3 of the Stackwell table becomes 0,
  // 12, 4, 5, 0, 0, and event 4 ends in the internal error. The events named in a row must not
  // exceed the bound, as they index the slots directly.
  void BuildStateTable(StateMachine& machine) override {
    for (const StateRow& row : m_rows) {
      TransitionRow entries(m_bound + 1, 0);
      for (const auto& [e, next] : row.transitions) entries[e] = next;
      // A nonzero result ends the build at once; later rows are not offered to the machine.
      if (machine.DefineState(row.state, entries, row.skip) != 0) return;
    }
  }
  void ProcessState(std::int16_t s) override {
    // Recorded before the step runs, so a state that throws still shows up in the path.
    visited.push_back(s);
    auto queued = steps.find(s);
    if (queued != steps.end() && !queued->second.empty()) {
      // The step is copied out and removed from the queue before it runs. It therefore survives
      // the pop, and a step that throws is used up like any other.
      const Step step = queued->second.front();
      queued->second.pop_front();
      return step(state);
    }
    // A state with neither a queued step nor a standing action leaves the event alone, as the end
    // state 14 does.
    if (const auto standing = actions.find(s); standing != actions.end()) standing->second(state);
  }

  WizardState state;
  ProgramInfo info;
  bool textsLoaded = false;
  // A queue per state, because Back can bring a run to the same state twice with a different
  // answer each time.
  std::map<std::int16_t, std::deque<Step>> steps;
  std::map<std::int16_t, Step> actions;
  std::vector<std::int16_t> visited;

 private:
  StartupOrder m_order;
  std::int16_t m_bound;
  std::vector<StateRow> m_rows;
};

// Stackwell's numbering: 1 Cancel, 2 Next, 3 and 4 branches.
TableProgram stackwellLike() {
  // Event 4 is left out of row 3 on purpose: it is within the bound of 5, so it falls on a zero
  // slot and sends the run to state 0.
  TableProgram program(StartupOrder::SkipFailures, 5,
                       {
                           {1, {{1, 12}, {2, 2}}},
                           {2, {{1, 12}, {2, 3}}},
                           {3, {{1, 12}, {2, 4}, {3, 5}}},
                           {4, {{1, 12}, {2, 13}}},
                           {12, {{2, 13}}},
                           {13, {{2, 14}}},
                           {14, {}},
                           {0, {{2, 14}}},
                       });
  // Pages 2, 3 and 4 have no standing action, so each test queues their answers. State 0 shows its
  // message and then sets event 2, which its row sends to 14.
  program.actions = {{1, event(2)}, {12, event(2)}, {13, event(2)}, {0, [](WizardState& s) {
                                                                       ShowInternalError(4112);
                                                                       s.CurrentEvent = 2;
                                                                     }}};
  return program;
}

// Rowkeeper's numbering: 1 Next, 2 branch, 3 Cancel; 5 is a loading state without a page.
TableProgram rowkeeperLike() {
  // The last field of row 5 marks the state to be passed over on the way back: Back from 6 goes to
  // 3, not to 5.
  TableProgram program(StartupOrder::FailureHandler, 4,
                       {
                           {1, {{1, 2}, {3, 13}}},
                           {2, {{1, 3}, {2, 5}, {3, 13}}},
                           {3, {{1, 5}, {3, 13}}},
                           {5, {{1, 6}, {2, 2}, {3, 13}}, true},
                           {6, {{1, 9}, {3, 13}}},
                           {9, {{1, 11}, {2, 11}, {3, 13}}},
                           {11, {{1, 12}, {3, 13}}},
                           {12, {{1, 14}, {3, 13}}},
                           {13, {{1, 14}}},
                           {14, {}},
                           {0, {{1, 14}}},
                       });
  // State 12 chooses by the finish flag. Its event 14 lies above the bound of 4, so no slot of the
  // row holds it, and the finish case still expects 14 as the next state.
  program.actions = {{1, event(1)},
                     {5, event(1)},
                     {12, [](WizardState& s) { s.CurrentEvent = s.FinishRequested ? 14 : 1; }},
                     {13, event(1)}};
  return program;
}

// One case: the program is made anew by a function, since a run uses up its queues, and the steps
// are copied into it from the constant parameter.
struct WizardPath {
  const char* name;
  std::function<TableProgram()> make;
  std::map<std::int16_t, std::deque<Step>> steps;
  std::vector<std::int16_t> path;
};

// Answers every message box with OK; the history keeps what was shown.
class AnsweringMessages {
 public:
  AnsweringMessages() {
    MessageBox::clearHistory();
    MessageBox::setInterceptor([](const MessageRequest&) { return kAnswerOk; });
  }
  // The interceptor is static and would otherwise go on answering boxes in later tests.
  ~AnsweringMessages() { MessageBox::setInterceptor(nullptr); }
};

// The member lives as long as the fixture, so the answers are in place before the test body and
// gone after it.
class WizardRun : public ::testing::TestWithParam<WizardPath> {
  AnsweringMessages m_messages;
};

TEST_P(WizardRun, WalksTheTable) {
  const WizardPath& run = GetParam();
  TableProgram program = run.make();
  program.steps = run.steps;
  // The result is 0 for all these paths, including those that end by cancel or by a failing state.
  EXPECT_EQ(Main(program, {}), 0);
  EXPECT_EQ(program.visited, run.path);
  EXPECT_TRUE(program.textsLoaded);
  EXPECT_EQ(ProgramTitle(), "Sample");
}

// Event 4095 lies above both row bounds, so it is no table entry but the machine's own step back.
// In the Back case 4 returns to 3, which therefore needs two queued steps, and the path reads 1,
// 2, 3, 4, 3, 4, 13, 14. In the finish case state 9 sets event 2, which its row would send to 11,
// yet the path goes straight on to 12: the finish request outranks the table.
INSTANTIATE_TEST_SUITE_P(
    Paths, WizardRun,
    ::testing::Values(
        WizardPath{"NextToTheEnd",
                   stackwellLike,
                   {{2, {event(2)}}, {3, {event(2)}}, {4, {event(2)}}},
                   {1, 2, 3, 4, 13, 14}},
        WizardPath{"BackReturnsToThePreviousPage",
                   stackwellLike,
                   {{2, {event(2)}}, {3, {event(2), event(2)}}, {4, {event(4095), event(2)}}},
                   {1, 2, 3, 4, 3, 4, 13, 14}},
        WizardPath{"CancelGoesThroughTheEndStates",
                   stackwellLike,
                   {{2, {event(2)}}, {3, {event(1)}}},
                   {1, 2, 3, 12, 13, 14}},
        WizardPath{"ZeroEntryRunsTheInternalError",
                   stackwellLike,
                   {{2, {event(2)}}, {3, {event(4)}}},
                   {1, 2, 3, 0, 14}},
        WizardPath{"FailingStateIsSkipped",
                   stackwellLike,
                   {{2, {failAfter(2)}}, {3, {event(2)}}, {4, {event(2)}}},
                   {1, 2, 3, 4, 13, 14}},
        WizardPath{
            "FailureLeavingNoEventEndsTheRun", stackwellLike, {{1, {kFailWithoutEvent}}}, {1}},
        WizardPath{
            "StartStateRunsBeforeTheMachine",
            rowkeeperLike,
            {{2, {event(1)}}, {3, {event(1)}}, {6, {event(1)}}, {9, {event(1)}}, {11, {event(1)}}},
            {1, 2, 3, 5, 6, 9, 11, 12, 14}},
        WizardPath{"BackSkipsTheLoadingState",
                   rowkeeperLike,
                   {{2, {event(1)}}, {3, {event(1), event(1)}}, {6, {event(4095), event(3)}}},
                   {1, 2, 3, 5, 6, 3, 5, 6, 13, 14}},
        WizardPath{"FinishRequestedAppliesAndEnds",
                   rowkeeperLike,
                   {{2, {event(2)}}, {6, {event(1)}}, {9, {kFinishRequested}}},
                   {1, 2, 5, 6, 9, 12, 14}},
        WizardPath{"FailureEndsTheRun",
                   rowkeeperLike,
                   {{2, {event(2)}}, {6, {kFailWithoutEvent}}},
                   {1, 2, 5, 6}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(WizardMessages, InternalErrorAndAutomationFailureShowTheirTexts) {
  AnsweringMessages messages;
  TableProgram stackwell = stackwellLike();
  stackwell.steps = {{2, {event(2)}}, {3, {event(4)}}};
  Main(stackwell, {});
  // Asserted, not just expected, because the next lines index the first entry.
  ASSERT_EQ(MessageBox::history().size(), 1u);
  EXPECT_EQ(MessageBox::history()[0].text,
            "An internal error has occured.  Please call\nDrawvane Technical Support\n\n");
  EXPECT_EQ(MessageBox::history()[0].title, "Internal Error");
  EXPECT_EQ(MessageBox::history()[0].flags, 4112);

  MessageBox::clearHistory();
  TableProgram rowkeeper = rowkeeperLike();
  // A value other than the constructor's 4112 shows that the flags of the box come from the
  // program's info.
  rowkeeper.info.automationErrorFlags = 16;
  // Under the failure-handler order the exception does not leave Main; it turns into the
  // automation message.
  rowkeeper.steps = {{2, {kFailWithoutEvent}}};
  Main(rowkeeper, {});
  ASSERT_EQ(MessageBox::history().size(), 1u);
  EXPECT_EQ(MessageBox::history()[0].text, "Automation failed.");
  EXPECT_EQ(MessageBox::history()[0].flags, 16);
  EXPECT_EQ(MessageBox::history()[0].title, "Sample");
}

TEST(WizardMain, MachineThatCannotStartEndsSilently) {
  MessageBox::clearHistory();
  // A bound of -1 and no rows leave the machine without a state to start in. Main still returns 0,
  // with no state run and no message.
  TableProgram program(StartupOrder::SkipFailures, -1, {});
  EXPECT_EQ(Main(program, {}), 0);
  EXPECT_TRUE(program.visited.empty());
  EXPECT_TRUE(MessageBox::history().empty());
}

TEST(WizardMain, CommandLineWithoutTheFramesSwitches) {
  TableProgram program = stackwellLike();
  // Event 1 is Cancel in this table, the shortest way to a normal end: 2, 12, 13, 14.
  program.steps = {{2, {event(1)}}};
  Main(program, {"/drawvane=7", "/shape=Sheet 1", "/doc=1", "a b"});
  // Only the value after the equals sign is quoted when a switch holds a blank; an argument that
  // is no switch is quoted whole.
  EXPECT_EQ(ProgramCommandLine(), "/drawvane=7 /shape=\"Sheet 1\" /doc=1 \"a b\"");
  EXPECT_EQ(Main(program, {"--ui-script"}), 3) << "a switch without its file";
}

TEST(WizardMain, ANameWithABlankReachesTheLaunchRecordWhole) {
  TableProgram program = stackwellLike();
  program.steps = {{2, {event(1)}}};
  Main(program, {"/drawvane=7", "/doc=1", "/page=1", "/shape=Left end"});
  // Main stores the line and the parser reads it back, so the blank has to survive both the
  // quoting and the splitting. The last parse takes the other form, with the quotes around the
  // whole switch.
  HostLaunchInfo info;
  EXPECT_EQ(ParseHostCommandLine(ProgramCommandLine(), info), -1);
  EXPECT_EQ(info.Kind, 2);
  EXPECT_EQ(info.TargetName, "Left end");
  EXPECT_EQ(ParseHostCommandLine("/drawvane=7 /doc=1 /page=1 \"/shape=Left end\"", info), -1);
  EXPECT_EQ(info.TargetName, "Left end");
}

class SecondInstance : public ::testing::TestWithParam<std::int16_t> {};

TEST_P(SecondInstance, AsksOnceAndEndsWithoutAPage) {
  const std::int16_t answer = GetParam();
  const bool switches = answer != kAnswerNo;
  // Holds the name in this same process, so each program below meets a running instance.
  SingleInstance first(uniqueName("FrameSample"));
  ASSERT_TRUE(first.claim());
  bool activated = false;
  QObject::connect(&first, &SingleInstance::activationRequested, [&] { activated = true; });

  for (const auto make : {stackwellLike, rowkeeperLike}) {
    MessageBox::clearHistory();
    // Set again for each program, before Main asks its question.
    MessageBox::setNextAnswer(answer);
    TableProgram second = make();
    EXPECT_EQ(Main(second, {}), 0);
    EXPECT_TRUE(second.visited.empty());
    ASSERT_EQ(MessageBox::history().size(), 1u);
    EXPECT_EQ(MessageBox::history()[0].text, "Already running. Switch?");
    EXPECT_EQ(MessageBox::history()[0].flags, 4132);
    EXPECT_EQ(MessageBox::history()[0].title, "Sample");
    // The wait runs the event loop, which lets the request arrive. With Yes it ends as soon as the
    // signal comes, within 5 seconds; with No it lasts the full 100 ms to show that nothing comes.
    EXPECT_EQ(QTest::qWaitFor([&] { return activated; }, switches ? 5000 : 100), switches);
    EXPECT_EQ(ProgramTitle(), switches ? "Sample- 2" : "Sample");
    // Without the reset the first program's request would count for the second one too.
    activated = false;
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, SecondInstance, ::testing::Values(kAnswerYes, kAnswerNo),
                         [](const auto& p) { return p.param == kAnswerYes ? "Yes" : "No"; });

}  // namespace
}  // namespace dvn::frame
