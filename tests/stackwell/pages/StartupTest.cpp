/*
 * Checks how the program starts and ends around the pages: reading a reconfiguration request from
 * the command line, resetting the options before the wizard runs, and the end states.
 * CheckReconfigureRequest turns the command line into a result and perhaps a shape, and
 * PrepareWizard uses such a line to choose the start and report what went wrong. The frame
 * functions are shared by all programs made here, so each end state gets the activation event
 * installed anew.
 */
#include "HostFixture.h"
#include "frame/dvnInterface.h"
#include "host/api/Shape.h"
#include "stackwell/ReconfigureRequest.h"
#include "stackwell/Stackwell.h"

namespace dvn::stackwell::testing {
namespace {

class StartupTest : public HostPageTest {};

// Result 2 asks for a stack, 3 for an extendable shape and 1 is a normal start.
TEST_F(StartupTest, AReconfigurationRequestIsRecognisedOnlyInItsExactForm) {
  struct Case {
    const char* commandLine;
    std::int16_t result;
    const char* shape;  // found and remembered
    bool missing;
  };
  // The shape's name is matched without regard to case, so left finds Left, but the switch
  // /Plotsmith is not. A line in the wrong form is no request at all, so missing stays false; it
  // is true only when a well-formed line names a document or shape that cannot be found.
  const Case cases[] = {
      {"/drawvane=7 /doc=1 /page=1 /shape=Middle /Plotsmith=Stack", 2, "Middle", false},
      {"/drawvane=7 /doc=1 /page=1 /shape=left /Plotsmith=Extend-o", 3, "Left", false},
      {"/drawvane=7 /doc=1 /page=1 /shape=Nowhere /Plotsmith=Stack", 1, nullptr, true},
      {"/drawvane=7 /doc=2 /page=1 /shape=Middle /Plotsmith=Stack", 1, nullptr, true},
      {"/drawvane=7 /doc=1 /page=1 /shape=Middle /plotsmith=Stack", 1, nullptr, false},
      {"/drawvane=7 /doc=1 /page=1 /shape=Middle /Plotsmith=Pile", 1, nullptr, false},
      {"/drawvane=7 /doc=1 /page=1 /shape=Middle", 1, nullptr, false},
      {"/drawvane=7 /doc=1 /shape=Middle /x=1 /Plotsmith=Stack", 1, nullptr, false},
      {"", 1, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commandLine);
    const ReconfigureRequest request = CheckReconfigureRequest(c.commandLine);
    EXPECT_EQ(request.result, c.result);
    EXPECT_EQ(request.shapeMissing, c.missing);
    // Both must be null or both set; the ASSERT stops the test before a null shape is used below.
    ASSERT_EQ(request.shape != nullptr, c.shape != nullptr);
    if (c.shape) {
      EXPECT_EQ(request.shape->Key(), shape(c.shape)->Key());
    }
  }
}

TEST_F(StartupTest, PreparingSetsTheStartValuesAndReportsAMissingShape) {
  struct Case {
    const char* commandLine;
    std::int16_t kind;
    QStringList messages;
  };
  const Case cases[] = {
      {"", 0, {}},
      // A shape that is there but was not built by the wizard: a normal start.
      {"/drawvane=7 /doc=1 /page=1 /shape=Middle /Plotsmith=Extend-o",
       0,
       {"The shape specified in the command-line arguments was not made by this program, or it "
        "has been changed too much to be reconfigured.  The wizard will start a new shape."}},
      {"/drawvane=7 /doc=1 /page=1 /shape=Gone /Plotsmith=Extend-o",
       0,
       {"The shape specified in the command-line arguments was not found."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commandLine);
    messages->clear();
    Stackwell program;
    auto& options = program.state();
    // These values differ from the start values checked below, so the test fails if PrepareWizard
    // leaves one of them alone.
    options.ShapeKind = 1;
    options.stackCount = 9;
    options.stackSpacing = "";
    options.Offset2Text = "";
    options.ExtendShapeType = 1;
    program.PrepareWizard(c.commandLine);
    // Both failed requests ask for an extendable shape, yet the kind goes back to 0, as with an
    // empty command line.
    EXPECT_EQ(options.ShapeKind, c.kind);
    EXPECT_EQ(options.stackCount, 4);
    EXPECT_EQ(options.stackSpacing, "0 in.");
    EXPECT_EQ(options.Offset2Text, "0 in.");
    EXPECT_EQ(options.ExtendShapeType, 0);
    EXPECT_EQ(messages->texts(), c.messages);
    EXPECT_GT(frame::HostVersion(), 0);
  }
}

TEST_F(StartupTest, TheEndStatesTakeTheActivationEventAway) {
  struct Case {
    std::int16_t state;
    QStringList messages;
  };
  // 12 and 13 end silently, while state 0, where an event without a table entry leads, reports an
  // internal error.
  const Case cases[] = {
      {12, {}},
      {13, {}},
      {0, {"An internal error has occured.  Please call\nDrawvane Technical Support\n\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    messages->clear();
    ASSERT_EQ(frame::InstallActivateEvent(), 1);
    Stackwell program;
    program.ProcessState(c.state);
    // Event 2 is what moves the state table on from each of these three states towards its end.
    EXPECT_EQ(program.state().wizard.CurrentEvent, 2);
    EXPECT_FALSE(frame::IsActivateEventInstalled());
    EXPECT_EQ(messages->texts(), c.messages);
  }
}

}  // namespace
}  // namespace dvn::stackwell::testing
