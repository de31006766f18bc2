/*
 * These tests drive the connection routines against an engine created in this process, which they
 * reach through the locator handed to api::SetLocator. Registration, message history and the
 * installed locator outlive a single test, so the fixture resets them around each one. One test
 * follows the engine from start to registration and re-attachment; the other counts calls of the
 * activation sink while the event is suspended, disabled and removed.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>

#include "EngineHost.h"
#include "QtPrinters.h"
#include "frame/MessageBox.h"
#include "frame/dvnInterface.h"
#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/Documents.h"

namespace dvn::frame {
namespace {

// The connection routines against the real in-process engine.
class EngineConnection : public ::testing::Test {
 protected:
  void SetUp() override {
    dwaUnRegisterGIO();
    MessageBox::clearHistory();
    api::SetLocator(locator);
  }
  void TearDown() override {
    MessageBox::setInterceptor(nullptr);
    RemoveActivateEvent();
    dwaUnRegisterGIO();
    // A fresh locator has no running application, so a later test cannot attach to this test's
    // engine.
    api::SetLocator(std::make_shared<testing::EngineLocator>());
  }
  std::shared_ptr<testing::EngineLocator> locator = std::make_shared<testing::EngineLocator>();
};

TEST_F(EngineConnection, StartsRegistersAndAttachesToTheEngine) {
  // With nothing running, a false second argument yields 5, while true creates an engine and
  // yields 3. Further down, 2 means that the registration was gone but the locator still held a
  // running engine.
  EXPECT_EQ(AttachOrStartHost(true, false), 5);
  EXPECT_EQ(AttachOrStartHost(true, true), 3);
  ASSERT_NE(HostApp(), nullptr);
  EXPECT_EQ(GetRegisteredHandle(), HostApp()->WindowHandle());
  EXPECT_TRUE(IsHostAlive());
  EXPECT_FALSE(IsHostInPlace()) << "no document is open";
  HostApp()->Documents()->Add("");
  EXPECT_FALSE(IsHostInPlace());

  // Kept for comparison: attaching again must yield this same object, not a second engine.
  const api::ApplicationPtr started = HostApp();
  dwaUnRegisterGIO();
  EXPECT_EQ(AttachOrStartHost(true, true), 2);
  EXPECT_EQ(HostApp(), started);
  EXPECT_EQ(EnsureHost(), 7);
}

TEST_F(EngineConnection, ConnectInstallsTheActivationEventThatKeepsThePageInFront) {
  locator = testing::RunningEngine(0);
  api::SetLocator(locator);
  ASSERT_EQ(ConnectToHost(false, "Question?", "Sample", "ERROR", "Failed."), 1);
  EXPECT_TRUE(IsActivateEventInstalled());

  QDialog page;
  page.setWindowModality(Qt::ApplicationModal);
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  HostApp()->Activate();
  EXPECT_EQ(ActivateBeepCount(), 1) << "the host did not call the sink";

  // The interceptor runs at the moment the box would be up, so activating the host here shows
  // whether ShowMessage has suspended the sink.
  MessageBox::setInterceptor([](const MessageRequest&) {
    HostApp()->Activate();
    return kAnswerOk;
  });
  // The count accumulates, so it is set back before each phase that expects an exact number.
  ActivateBeepCount() = 0;
  ShowMessage("While the box is up.", 0);
  EXPECT_EQ(ActivateBeepCount(), 0) << "the sink ran while the message box was up";
  HostApp()->Activate();
  EXPECT_EQ(ActivateBeepCount(), 1) << "the event was not put back after the box";

  EXPECT_EQ(DisableActivateEvent(), 1);
  ActivateBeepCount() = 0;
  HostApp()->Activate();
  EXPECT_EQ(ActivateBeepCount(), 0) << "a disabled event still called the sink";
  EXPECT_EQ(EnableActivateEvent(), 1);
  EXPECT_EQ(RemoveActivateEvent(), 1);
  HostApp()->Activate();
  EXPECT_EQ(ActivateBeepCount(), 0);
  // Nothing is left to remove the second time, which gives 4 instead of 1.
  EXPECT_EQ(RemoveActivateEvent(), 4);
}

}  // namespace
}  // namespace dvn::frame
