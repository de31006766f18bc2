/*
 * Checks how the program describes itself to the frame and how its first state treats a host that
 * is busy inside another application. Both tests use a Rowkeeper of their own and call it
 * directly, without the state loop.
 */
#include "PageTesting.h"
#include "frame/StateMachine.h"
#include "frame/dvnInterface.h"
#include "frame/dvnreg.h"
#include "host/api/Locator.h"
#include "rowkeeper/Rowkeeper.h"
#include "tests/frame/FakeHost.h"

namespace dvn::rowkeeper::testing {
namespace {

class StartupTest : public PageTest {};

TEST_F(StartupTest, TheProgramPresentsItselfAsRowkeeper) {
  Rowkeeper program;
  program.LoadTexts();
  const frame::ProgramInfo info = program.programInfo();
  EXPECT_EQ(info.title, "Rowkeeper");
  EXPECT_EQ(info.alreadyRunning,
            "This program is already running, would you like to switch to it now?");
  EXPECT_EQ(info.alreadyRunningFlags, 36);
  EXPECT_EQ(info.secondTitleSuffix, " - 2");
  EXPECT_EQ(info.automationError,
            "An OLE Automation Error has occurred.  Make sure the following file is installed "
            "and registered:\rDwautils.DLL");
  EXPECT_EQ(info.automationErrorFlags, 16);
  EXPECT_EQ(info.helpFile, "rowkeeper.hlp>wizhlp");
  EXPECT_EQ(program.startupOrder(), frame::StartupOrder::FailureHandler);
}

TEST_F(StartupTest, AHostInPlaceInAnotherApplicationIsRefusedWithItsMessage) {
  auto locator = std::make_shared<frame::testing::FakeLocator>();
  locator->running = std::make_shared<frame::testing::FakeApplication>();
  // One document in place in another application is enough for the program to refuse.
  locator->running->state->inPlaceDocuments = 1;
  api::SetLocator(locator);
  // Ends the registration after the locator is replaced, so that state 1 attaches to the fake host
  // and not to the one from SetUp().
  frame::dwaUnRegisterGIO();
  Rowkeeper program;
  program.ProcessState(1);
  // The same event as a cancelled page leaves, so a refused start ends the wizard by the same
  // route.
  EXPECT_EQ(program.state().wizard.CurrentEvent, 3);
  EXPECT_EQ(messages->texts(),
            QStringList{"The Rowkeeper cannot be run while Drawvane is inplace in another "
                        "application."});
  // The refusal must not leave the activation event installed in a host the program will not use.
  EXPECT_FALSE(frame::IsActivateEventInstalled());
  frame::dwaUnRegisterGIO();
}

}  // namespace
}  // namespace dvn::rowkeeper::testing
