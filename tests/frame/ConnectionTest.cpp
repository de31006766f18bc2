/*
 * Exercises the routines that attach to a host, start one, ask the user and handle the activation
 * event, all against a fake host. A test first sets up what FakeLocator and FakeApplication will
 * answer, then calls a routine and checks its code and the state it left. That state is shared by
 * the whole process, among it HostApp, the registered handle and the message history, so the
 * fixture resets it around each test. An interceptor answers the message boxes in place of a user.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QDialog>
#include <QTest>

#include "FakeHost.h"
#include "frame/Beep.h"
#include "frame/MessageBox.h"
#include "frame/ProgramTitle.h"
#include "frame/dvnAppActEvtSink.h"
#include "frame/dvnInterface.h"
#include "frame/dvnreg.h"

namespace dvn::frame {
namespace {

using testing::FakeApplication;
using testing::FakeLocator;

class Connection : public ::testing::Test {
 protected:
  // Drops what an earlier test may have left before installing this test's locator. "Sample" is
  // the title that a box without its own title is later expected to carry.
  void SetUp() override {
    dwaUnRegisterGIO();
    MessageBox::clearHistory();
    SetProgramTitle("Sample");
    api::SetLocator(locator);
  }
  void TearDown() override {
    // Interceptors may capture a test's locals by reference, so they must not outlive it.
    MessageBox::setInterceptor(nullptr);
    dwaUnRegisterGIO();
    api::SetLocator(std::make_shared<FakeLocator>());
  }
  // Only makes a host available to be found; nothing is connected yet. The test keeps the same
  // object that the locator hands out, so later changes to its state are seen by the routines.
  std::shared_ptr<FakeApplication> runHost() {
    locator->running = std::make_shared<FakeApplication>();
    return locator->running;
  }
  // Attaches without permission to start, so the 2 confirms that the running host was taken.
  std::shared_ptr<FakeApplication> connected() {
    auto host = runHost();
    EXPECT_EQ(AttachOrStartHost(true, false), 2);
    return host;
  }
  std::shared_ptr<FakeLocator> locator = std::make_shared<FakeLocator>();
};

// The first argument selects the action: 2 stores the value, 1 reads it back into the variable,
// and 3 changes neither. So 77 is stored, survives the variable being zeroed, and is still
// registered after the call with 3 leaves other at 5. A handle of 0 means not registered.
TEST_F(Connection, RegistrationReadsBackWhatWasWritten) {
  std::int16_t value = 77;
  DvnWindowHandle(2, value);
  value = 0;
  DvnWindowHandle(1, value);
  EXPECT_EQ(value, 77);
  std::int16_t other = 5;
  DvnWindowHandle(3, other);
  EXPECT_EQ(other, 5);
  EXPECT_EQ(GetRegisteredHandle(), 77);
  EXPECT_TRUE(IsRegistered());
  SetRegisteredHandle(0);
  EXPECT_FALSE(IsRegistered());
}

// The fields from registered to canStart set the scene, mayAttach and mayStart are the arguments,
// and the last three are the expectation.
struct AttachCase {
  const char* name;
  bool registered;
  bool running;
  bool canStart;
  bool mayAttach;
  bool mayStart;
  std::int16_t result;
  bool startsHost;
  std::int16_t registration;
};

class AttachOrStart : public Connection, public ::testing::WithParamInterface<AttachCase> {};

TEST_P(AttachOrStart, ReturnsItsCodeAndRegistersTheHost) {
  const AttachCase& c = GetParam();
  // A handle unlike the 4321 of a started host, so the registration tells which of the two was
  // taken.
  if (c.running) runHost()->state->windowHandle = 1111;
  locator->canStart = c.canStart;
  if (c.registered) SetRegisteredHandle(99);
  EXPECT_EQ(AttachOrStartHost(c.mayAttach, c.mayStart), c.result);
  // Counts attempts rather than successes: a start that fails still expects startsHost to be true.
  EXPECT_EQ(locator->creates > 0, c.startsHost);
  EXPECT_EQ(GetRegisteredHandle(), c.registration);
}

// 2 means attached, 3 started, 5 no host and 6 already registered. In StartsWhenNotAllowedToAttach
// a host runs, but mayAttach is false, so one is started and 4321 registered instead of 1111. With
// 99 registered beforehand nothing is looked up or started and 99 stays.
INSTANTIATE_TEST_SUITE_P(
    Codes, AttachOrStart,
    ::testing::Values(
        AttachCase{"AttachesToTheRunningHost", false, true, true, true, true, 2, false, 1111},
        AttachCase{"StartsWhenNoneRuns", false, false, true, true, true, 3, true, 4321},
        AttachCase{"StartsWhenNotAllowedToAttach", false, true, true, false, true, 3, true, 4321},
        AttachCase{"NeitherWhenNotAllowedToStart", false, false, true, true, false, 5, false, 0},
        AttachCase{"NeitherWhenStartingFails", false, false, false, true, true, 5, true, 0},
        AttachCase{"AlreadyRegisteredDoesNothing", true, false, true, true, true, 6, false, 99}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Connection, FailingLookupLeavesNoHost) {
  struct Throwing : api::Locator {
    api::ApplicationPtr Attach() override { throw api::HostError(api::ErrorCode::Failed, "bus"); }
    api::ApplicationPtr Create() override { throw api::HostError(api::ErrorCode::Failed, "bus"); }
  };
  api::SetLocator(std::make_shared<Throwing>());
  // Puts an old host in place to show that a failed lookup clears it. The locator's exceptions
  // must not escape either: the routines turn them into a false result or the code 5.
  HostApp() = std::make_shared<FakeApplication>();
  EXPECT_FALSE(dwaGetGIO());
  EXPECT_EQ(HostApp(), nullptr);
  EXPECT_FALSE(dwaCreateGIO());
  EXPECT_EQ(AttachOrStartHost(true, true), 5);
}

TEST_F(Connection, AliveOnlyWhileTheHostAnswers) {
  EXPECT_FALSE(IsHostAlive());
  auto host = connected();
  EXPECT_TRUE(IsHostAlive());
  // The object still exists and HostApp still holds it, so only asking the host can reveal that it
  // has closed.
  host->state->closed = true;
  EXPECT_FALSE(IsHostAlive());
}

TEST_F(Connection, EnsureHostKeepsALiveHostAndReplacesAClosedOne) {
  auto first = connected();
  EXPECT_EQ(EnsureHost(), 7);
  EXPECT_EQ(HostApp(), first);
  EXPECT_EQ(locator->creates, 0);

  // The locator must forget the closed host too, or the lookup could find it again. The new handle
  // 4321 shows that the registration follows the replacement.
  first->state->closed = true;
  locator->running = nullptr;
  EXPECT_EQ(EnsureHost(), 7);
  ASSERT_NE(HostApp(), nullptr);
  EXPECT_NE(HostApp(), first);
  EXPECT_TRUE(IsHostAlive());
  EXPECT_EQ(GetRegisteredHandle(), 4321);

  HostApp() = nullptr;
  SetRegisteredHandle(0);
  locator->running = nullptr;
  locator->canStart = false;
  EXPECT_EQ(EnsureHost(), 5);
  EXPECT_FALSE(IsRegistered());
}

// The answer is what the interceptor returns for any box, though only the question depends on it.
// An empty messageFlags means that no box may appear.
struct ConnectCase {
  const char* name;
  bool running;
  bool inPlace;
  bool allowStart;
  bool canStart;
  std::int16_t answer;  // to the question, when asked
  std::int16_t result;
  std::vector<int> messageFlags;  // of every box shown, in order
  bool eventInstalled;
};

class ConnectToHostCodes : public Connection, public ::testing::WithParamInterface<ConnectCase> {};

TEST_P(ConnectToHostCodes, ReturnsItsCodeWithTheRightMessages) {
  const ConnectCase& c = GetParam();
  if (c.running) runHost()->state->inPlaceDocuments = c.inPlace ? 1 : 0;
  locator->canStart = c.canStart;
  MessageBox::setInterceptor([&](const MessageRequest&) { return c.answer; });
  EXPECT_EQ(ConnectToHost(c.allowStart, "Question?", "Title", "ERROR", "Failed."), c.result);
  std::vector<int> flags;
  for (const MessageRequest& shown : MessageBox::history()) flags.push_back(shown.flags);
  EXPECT_EQ(flags, c.messageFlags);
  EXPECT_EQ(IsActivateEventInstalled(), c.eventInstalled);
  if (!c.allowStart) {
    EXPECT_EQ(locator->creates, 0) << "started a host without permission";
  }
}

// Flags 49 belong to the question and 16 to the failure message. StartingFails shows both and
// returns 2, because the user agreed with 1 before the start failed. UserDeclines answers 2 and
// ends after the question with 5. Without permission to start there is no question, just the
// failure box and 7.
INSTANTIATE_TEST_SUITE_P(
    Codes, ConnectToHostCodes,
    ::testing::Values(
        ConnectCase{"ReadyWhenRunning", true, false, false, true, 1, 1, {}, true},
        ConnectCase{"InPlace", true, true, false, true, 1, 8, {}, true},
        ConnectCase{"NotRunningAndNotAllowed", false, false, false, true, 1, 7, {16}, false},
        ConnectCase{"UserDeclines", false, false, true, true, 2, 5, {49}, false},
        ConnectCase{"UserAgreesAndHostStarts", false, false, true, true, 1, 1, {49}, true},
        ConnectCase{"StartingFails", false, false, true, false, 1, 2, {49, 16}, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Connection, ConnectMessagesCarryTheGivenTextsAndTitles) {
  locator->canStart = false;
  MessageBox::setInterceptor([](const MessageRequest&) { return kAnswerOk; });
  // The same course as StartingFails, yet the result is 5 and not 2: this routine and
  // ConnectToHost number their results differently.
  EXPECT_EQ(ConnectHostInteractive(true, "Start it?", "Program", "ERROR", "Could not."), 5);
  ASSERT_EQ(MessageBox::history().size(), 2u);
  EXPECT_EQ(MessageBox::history()[0].text, "Start it?");
  EXPECT_EQ(MessageBox::history()[0].title, "Program");
  EXPECT_EQ(MessageBox::history()[1].text, "Could not.");
  EXPECT_EQ(MessageBox::history()[1].title, "ERROR");
}

TEST_F(Connection, AlreadyConnectedHostIsNotQuestionedAgain) {
  connected();
  // Here 7 means connected, although ConnectToHost returns 7 when no host runs and starting is not
  // allowed. Passing false for the permission does no harm because the host is already there.
  EXPECT_EQ(ConnectHostInteractive(false, "Question?", "Title", "ERROR", "Failed."), 7);
  EXPECT_TRUE(MessageBox::history().empty());
}

TEST_F(Connection, InPlaceLooksOnlyAtTheFirstDocument) {
  auto host = connected();
  EXPECT_FALSE(IsHostInPlace());
  host->state->plainDocuments = 1;
  host->state->inPlaceDocuments = 0;
  EXPECT_FALSE(IsHostInPlace());
  host->state->inPlaceDocuments = 1;
  EXPECT_TRUE(IsHostInPlace());
  // A closed host raises an error here instead of answering false as IsHostAlive does, so callers
  // have to be ready for it.
  host->state->closed = true;
  EXPECT_THROW(IsHostInPlace(), api::HostError);
}

// The codes are 1 for done, 2 when the host's event list fails, 3 without a host and 4 when there
// is no event to act on. Disabling leaves the event in the host's list and only clears its enabled
// flag; removing takes it out, which is why a second removal gives 4.
TEST_F(Connection, ActivationEventRoutinesReturnTheirCodes) {
  EXPECT_EQ(InstallActivateEvent(), 3);
  EXPECT_EQ(RemoveActivateEvent(), 3);
  auto host = connected();
  EXPECT_EQ(RemoveActivateEvent(), 4);
  EXPECT_EQ(DisableActivateEvent(), 4);
  EXPECT_FALSE(IsActivateEventInstalled());

  EXPECT_EQ(InstallActivateEvent(), 1);
  EXPECT_TRUE(IsActivateEventInstalled());
  ASSERT_EQ(host->eventList->events.size(), 1u);
  EXPECT_EQ(host->eventList->events[0]->code, 4097);
  EXPECT_EQ(DisableActivateEvent(), 1);
  EXPECT_FALSE(host->eventList->events[0]->enabled);
  EXPECT_EQ(EnableActivateEvent(), 1);
  EXPECT_TRUE(host->eventList->events[0]->enabled);
  EXPECT_EQ(RemoveActivateEvent(), 1);
  EXPECT_EQ(host->eventList->Count(), 0);
  EXPECT_EQ(RemoveActivateEvent(), 4);

  host->state->eventListFails = true;
  EXPECT_EQ(InstallActivateEvent(), 2);
}

TEST_F(Connection, MessageBoxTakesTheEventAwayWhileItIsUp) {
  auto host = connected();
  ASSERT_EQ(InstallActivateEvent(), 1);
  // Starts as true, so a false afterwards can only come from the interceptor, which looks while
  // the box is up.
  bool installedDuringBox = true;
  MessageBox::setInterceptor([&](const MessageRequest&) {
    installedDuringBox = IsActivateEventInstalled();
    host->Activate();
    return kAnswerYes;
  });
  EXPECT_EQ(ShowMessage("Go on?", 36), kAnswerYes);
  EXPECT_FALSE(installedDuringBox);
  EXPECT_EQ(ActivateBeepCount(), 0) << "the activation handler ran while the box was up";
  EXPECT_TRUE(IsActivateEventInstalled());
  // A count of 1 shows that the event was put back once, with no second registration left beside
  // it.
  EXPECT_EQ(host->eventList->Count(), 1);
  ASSERT_EQ(MessageBox::history().size(), 1u);
  EXPECT_EQ(MessageBox::history()[0].title, "Sample") << "the program's title is the default";
  EXPECT_EQ(MessageBox::history()[0].flags, 36);

  ASSERT_EQ(RemoveActivateEvent(), 1);
  ShowMessage("No event now.", 0, "Own title");
  EXPECT_FALSE(IsActivateEventInstalled()) << "a box must not install an event that was not there";
  EXPECT_EQ(MessageBox::history().back().title, "Own title");
}

TEST_F(Connection, ActivationBeepsFromTheSecondTimeAndNotWhenRestoring) {
  auto host = connected();
  ASSERT_EQ(InstallActivateEvent(), 1);
  const int beepsBefore = BeepsSoFar();
  host->Activate();
  EXPECT_EQ(ActivateBeepCount(), 0) << "no page is up: nothing to activate";

  // The handler counts an activation only while a modal page is up, so the page must really be on
  // screen before the host is activated again.
  QDialog page;
  page.setWindowModality(Qt::ApplicationModal);
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  host->Activate();
  EXPECT_EQ(ActivateBeepCount(), 1);
  EXPECT_EQ(BeepsSoFar(), beepsBefore) << "the first activation is silent";
  // The count was 1 and silent; this second activation is the first to beep, taking the total to
  // beepsBefore + 1. It stays there for the rest of the test.
  host->Activate();
  EXPECT_EQ(BeepsSoFar(), beepsBefore + 1);

  host->state->minimized = true;
  host->Activate();
  EXPECT_TRUE(host->state->restored);
  EXPECT_EQ(BeepsSoFar(), beepsBefore + 1) << "restoring the host's window does not beep";
  EXPECT_EQ(ActivateSink()->BeepDisabled(), 0) << "BeepDisabled is put back";

  // Unlike the restore above, which leaves BeepDisabled at 0, this setting is made by the test and
  // silences an ordinary activation.
  ActivateSink()->SetBeepDisabled(-1);
  host->Activate();
  EXPECT_EQ(BeepsSoFar(), beepsBefore + 1);
  ActivateSink()->DvnEventProc(4096, 0, 0);
  EXPECT_EQ(BeepsSoFar(), beepsBefore + 1);
  EXPECT_TRUE(QApplication::activeModalWidget() == &page);
}

TEST_F(Connection, ScreenUpdatingOnlyForHostsAboveTwoPointTwo) {
  auto host = connected();
  // The limit itself is excluded: 2.2 leaves the host's flag untouched, while 4 lets the call
  // through.
  HostVersion() = 2.2;
  SetScreenUpdating(true);
  EXPECT_FALSE(host->screenUpdating);
  HostVersion() = 4;
  SetScreenUpdating(true);
  EXPECT_TRUE(host->screenUpdating);
}

TEST_F(Connection, TopmostKeepsAShownWindowInPlace) {
  QDialog window;
  window.setFixedSize(200, 100);
  window.move(40, 30);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Qt hides a widget when its window flags change, so MakeTopmost has to show it again, and that
  // could move it. The geometry is taken once the window is exposed, when its position has
  // settled.
  const QRect before = window.geometry();
  MakeTopmost(&window);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(window.geometry(), before);
}

}  // namespace
}  // namespace dvn::frame
