/*
 * Runs frmWorking modally with stub builds in place of real ones and checks which wizard event it
 * ends on. The page calls a build from inside exec(), so the lambdas can find the page as the
 * active modal widget and inspect or click it while it works. Results come back through the shared
 * state and through captured locals, which are read after exec() returns.
 */
#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "PageTesting.h"
#include "frame/Yield.h"
#include "stackwell/pages/frmWorking.h"

namespace dvn::stackwell::testing {
namespace {

class WorkingTest : public PageTest {
 protected:
  // Shows the page modally, as state 9 does, and returns once it has closed.
  void run(Builders builders) {
    frmWorking page(state, std::move(builders));
    page.exec();
  }
};

// The returned function keeps the pointer, so the counter must outlive the page's run.
BuildFunction answering(bool built, int* calls) {
  return [built, calls](StackwellState&, Progress& progress) {
    ++*calls;
    progress.setMaximum(100);
    progress.setValue(50);
    return built;
  };
}

TEST_F(WorkingTest, TheResultOfTheChosenBuildDecidesTheEvent) {
  struct Case {
    std::int16_t kind;
    bool built;
    std::int16_t event;
  };
  // Success ends on event 2 for both kinds, while failure depends on the kind: 3 for kind 0, 4 for
  // kind 1.
  const Case cases[] = {{0, true, 2}, {1, true, 2}, {0, false, 3}, {1, false, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << (c.built ? " built" : " failed"));
    state.ShapeKind = c.kind;
    state.wizard.CurrentEvent = 2;  // as the last selection page leaves it
    int stacks = 0;
    int extendables = 0;
    run({answering(c.built, &stacks), answering(c.built, &extendables), {}, {}});
    EXPECT_EQ(stacks, c.kind == 0 ? 1 : 0);
    EXPECT_EQ(extendables, c.kind == 1 ? 1 : 0);
    EXPECT_EQ(state.wizard.CurrentEvent, c.event);
    EXPECT_EQ(state.CancelRequested, 0);
  }
}

// A build that yields between its steps until it sees the cancel request.
bool cancellable(StackwellState& state, Progress& progress) {
  // The step limit lets a lost cancel end in a failed expectation instead of a hang.
  for (int step = 0; step < 500 && !state.CancelRequested; ++step) {
    progress.setValue(step % 100);
    // Waiting runs the event loop, without which the timer and the click could not arrive during
    // the build.
    QTest::qWait(2);
  }
  return !state.CancelRequested;
}

TEST_F(WorkingTest, CancelAndTheCloseBoxStopTheBuildAndEndTheWizard) {
  for (const bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Cancel");
    // A new state for each pass, since a CancelRequested left at -1 would stop the second build at
    // once.
    StackwellState fresh;
    fresh.wizard.CurrentEvent = 2;
    bool sawBar = false;
    const auto build = [&](StackwellState& s, Progress& progress) {
      auto* page = qobject_cast<frmWorking*>(QApplication::activeModalWidget());
      sawBar = page && page->findChild<QProgressBar*>("prgWorking");
      QTimer::singleShot(20, page, [page, closeBox] {
        if (closeBox)
          page->close();
        else
          QTest::mouseClick(page->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
      });
      return cancellable(s, progress);
    };
    frmWorking page(fresh, {build, build, build, build});
    page.exec();
    EXPECT_TRUE(sawBar);
    EXPECT_EQ(fresh.CancelRequested, -1);
    EXPECT_EQ(fresh.wizard.CurrentEvent, 1);
  }
}

TEST_F(WorkingTest, TheBarFollowsTheBuild) {
  double seen = -1;
  int maximum = 0;
  const auto build = [&](StackwellState&, Progress& progress) {
    progress.setMaximum(200);
    progress.setValue(37.6);
    // The progress object keeps the fraction, while the bar shows whole numbers: 37.6 appears as
    // 38.
    seen = progress.value();
    auto* bar = QApplication::activeModalWidget()->findChild<QProgressBar*>("prgWorking");
    maximum = bar->maximum();
    // A wrong bar value counts as a failed build, so the event check at the end catches it.
    return bar->value() == 38;
  };
  state.wizard.CurrentEvent = 2;
  run({build, build, build, build});
  EXPECT_DOUBLE_EQ(seen, 37.6);
  EXPECT_EQ(maximum, 200);
  EXPECT_EQ(state.wizard.CurrentEvent, 2);
}

}  // namespace
}  // namespace dvn::stackwell::testing
