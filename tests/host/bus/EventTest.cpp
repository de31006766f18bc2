/*
 * Subscribes sinks to the activation event through an application attached to a HostProcess,
 * triggers the event and looks at what the sinks recorded. A sink in this process runs when the
 * thread's queue is processed, so a test goes through activate() before it reads one. Two tests
 * use a Child as a further client, one killed and one blocked, to see how the host copes with it.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <vector>

#include "host/api/Application.h"
#include "host/api/Constants.h"
#include "host/api/Documents.h"
#include "host/api/Events.h"
#include "host/api/HostError.h"
#include "tests/host/bus/TestHost.h"

namespace dvn::bus::test {
namespace {

// Keeps the codes in order of arrival, so a repeated delivery shows as well as a missing one.
class RecordingSink : public api::EventSink {
 public:
  void DvnEventProc(std::int16_t eventCode, std::int32_t, std::int32_t) override {
    codes.push_back(eventCode);
  }
  std::vector<std::int16_t> codes;
};

class EventTest : public testing::Test {
 protected:
  void SetUp() override {
    remote = host.attach();
    ASSERT_TRUE(remote);
  }

  api::EventPtr advise(const std::shared_ptr<RecordingSink>& sink) {
    return remote->EventList()->AddAdvise(api::kEventActivated, sink, "", "");
  }

  // The host sends the sinks' calls before it answers, so once the answer is in they are all
  // waiting in this thread's queue.
  void activate() {
    remote->Activate();
    QCoreApplication::processEvents();
  }

  // Declared before remote, so the attached application is released before the host goes.
  HostProcess host;
  api::ApplicationPtr remote;
};

TEST_F(EventTest, OnlyEnabledSinksHearTheActivation) {
  const auto heard = std::make_shared<RecordingSink>();
  const auto muted = std::make_shared<RecordingSink>();
  const api::EventPtr heardEvent = advise(heard);
  const api::EventPtr mutedEvent = advise(muted);
  mutedEvent->SetEnabled(false);

  activate();
  EXPECT_EQ(heard->codes, std::vector<std::int16_t>{api::kEventActivated});
  EXPECT_TRUE(muted->codes.empty());
  EXPECT_TRUE(heardEvent->Enabled());
  EXPECT_FALSE(mutedEvent->Enabled());

  // The roles are swapped. One code in heard is still the first round's, and one in muted shows
  // that the activation it missed while disabled is not delivered later.
  mutedEvent->SetEnabled(true);
  heardEvent->Delete();
  activate();
  EXPECT_EQ(heard->codes.size(), 1u);
  EXPECT_EQ(muted->codes, std::vector<std::int16_t>{api::kEventActivated});
}

// Calls the host from inside its event, as a wizard's event procedure does.
class CallingSink : public api::EventSink {
 public:
  explicit CallingSink(api::ApplicationPtr app) : m_app(std::move(app)) {}
  void DvnEventProc(std::int16_t, std::int32_t, std::int32_t) override {
    // Runs inside processEvents(), so this call must get its answer while the event is still being
    // handled.
    counts.push_back(m_app->EventList()->Count());
  }
  std::vector<int> counts;

 private:
  api::ApplicationPtr m_app;
};

TEST_F(EventTest, ASinkMayCallTheHostWhileItRuns) {
  const auto sink = std::make_shared<CallingSink>(remote);
  const api::EventPtr event = remote->EventList()->AddAdvise(api::kEventActivated, sink, "", "");
  activate();
  // One entry means that the nested call returned and that the sink ran once.
  EXPECT_EQ(sink->counts, std::vector<int>{remote->EventList()->Count()});
  event->Delete();  // drops the sink, which holds the application
}

TEST_F(EventTest, ADeletedEventIsGone) {
  const api::EventPtr event = advise(std::make_shared<RecordingSink>());
  // Must succeed, so that the later failure can only come from the deletion.
  event->Index();
  event->Delete();
  try {
    event->Index();
    FAIL() << "a deleted event still has an index";
  } catch (const api::HostError& error) {
    EXPECT_EQ(error.code(), api::ErrorCode::NotFound);
  }
}

TEST_F(EventTest, TheSinkOfAWizardThatDiedIsDropped) {
  const int before = remote->EventList()->Count();
  Child wizard({QStringLiteral("--advise")});
  ASSERT_TRUE(wizard.waitForLine("advised"));
  EXPECT_EQ(remote->EventList()->Count(), before + 1);
  wizard.kill();
  // Polled, since no reply tells this client when the host has noticed the death.
  EXPECT_TRUE(WaitFor([&] { return remote->EventList()->Count() == before; }));
}

TEST_F(EventTest, TheHostNeverWaitsForABusyWizard) {
  Child busy({QStringLiteral("--advise-and-block")});
  ASSERT_TRUE(busy.waitForLine("advised"));
  // A host that waited for the blocked wizard would let these calls time out.
  EXPECT_NO_THROW({
    for (int i = 0; i < 3; ++i) remote->Activate();
    remote->Documents()->Count();
  });
}

}  // namespace
}  // namespace dvn::bus::test
