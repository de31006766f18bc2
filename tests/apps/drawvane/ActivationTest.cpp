/*
 * Checks that the application tells its event sinks when its window gains focus, that a disabled
 * event stays silent, and that a minimised window can be restored through the API. A second widget
 * takes the focus first each time, as activating a window that is already active would gain
 * nothing.
 */
#include <QApplication>
#include <QTest>
#include <memory>

#include "host/api/Application.h"
#include "host/api/Constants.h"
#include "host/api/Events.h"
#include "tests/apps/drawvane/WindowFixture.h"

namespace dvn::host::testing {
namespace {

class CountingSink : public api::EventSink {
 public:
  void DvnEventProc(std::int16_t code, std::int32_t, std::int32_t) override {
    if (code == api::kEventActivated) ++activations;
  }
  int activations = 0;
};

class ActivationTest : public WindowTest {};

TEST_F(ActivationTest, GainingFocusTellsEnabledSinksAndAWizardRestoresTheWindow) {
  const auto sink = std::make_shared<CountingSink>();
  const api::EventPtr event = app->EventList()->AddAdvise(api::kEventActivated, sink, "", "");
  const auto activate = [&] {
    window()->activateWindow();
    QApplication::setActiveWindow(window());
    return QTest::qWaitForWindowActive(window());
  };
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  ASSERT_TRUE(activate());
  // At least one, because the window system may activate the window more than once.
  EXPECT_GE(sink->activations, 1);

  event->SetEnabled(false);
  const int before = sink->activations;
  QApplication::setActiveWindow(&other);
  // The wait makes sure the activation has really happened; without it an unchanged count would
  // prove nothing.
  ASSERT_TRUE(activate());
  EXPECT_EQ(sink->activations, before);

  window()->showMinimized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return app->WindowMinimized(); }, 2000));
  app->RestoreWindow();
  EXPECT_FALSE(app->WindowMinimized());
  event->Delete();
}

}  // namespace
}  // namespace dvn::host::testing
