#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "HostFixture.h"
#include "frame/StateMachine.h"
#include "frame/dvnInterface.h"
#include "host/api/Application.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"
#include "stackwell/Stackwell.h"

namespace dvn::stackwell::testing {
namespace {

using States = std::vector<std::int16_t>;

// Builds that note the options they were given and answer as told, failures first.
struct FakeBuilds {
  // Counts down on each build and may go below zero. With 1, the first build compares 1 <= 0 and
  // fails, the second compares 0 <= 0 and succeeds.
  int failuresLeft = 0;
  // One copy of the options per build, failed ones included, so later changes to the running state
  // don't show here.
  std::vector<StackwellState> seen;
  Builders builders() {
    const auto build = [this](StackwellState& state, Progress&) {
      seen.push_back(state);
      return failuresLeft-- <= 0;
    };
    // The same build fills all four places, so seen records a build whichever kind is chosen. It
    // captures this, so the FakeBuilds object must outlive the builders.
    return {build, build, build, build};
  }
};

class FlowTest : public HostPageTest {
 protected:
  // Runs the wizard as Main's loop does and returns the states it went through.
  States run() { return run(builds.builders()); }
  States run(Builders builders) {
    Stackwell program(std::move(builders));
    auto machine = frame::GetStateMachine();
    // The machine is sized first, then filled with the program's table, and only then started at
    // state 1.
    machine->InitMachine(15, program.rowBound());
    program.BuildStateTable(*machine);
    machine->StartMachine(1);
    States states;
    std::int16_t current = 0;
    // State 14 ends the run. The limit of 40 stops a table that loops for ever, and the test then
    // fails on the list of states instead of hanging.
    while (current != 14 && states.size() < 40) {
      // The event is read before the new state is processed, so it is the one the previous state
      // left behind.
      current = machine->GetNextState(program.state().wizard.CurrentEvent);
      states.push_back(current);
      program.ProcessState(current);
    }
    // The program is local to this method, so its state is copied out for the test to inspect.
    final = program.state();
    return states;
  }

  static PageDriver::Action press(const char* control) {
    return [control](QWidget& page) { click(page, control); };
  }
  // The shape is selected while the page is open, as a user would do it, and only then is the
  // button clicked.
  PageDriver::Action pick(const char* shapeName, const char* control) {
    return [this, shapeName, control](QWidget& page) {
      select({shapeName});
      click(page, control);
    };
  }
  static PageDriver::Action choose(const char* option) {
    return [option](QWidget& page) {
      click(page, option);
      click(page, "cmdNext");
    };
  }

  void expectStackable(PageDriver& driver) {
    driver.expect("frmWelcome", press("cmdNext"));
    driver.expect("frmSelectType", press("cmdNext"));
    driver.expect("frmStackConfig", press("cmdNext"));
    // A stackable shape is made from one piece, so the first selection page is left with cmdFinish
    // and not cmdNext.
    driver.expect("frmSelectShape1", pick("Middle", "cmdFinish"));
  }

  FakeBuilds builds;
  StackwellState final;
};

TEST_F(FlowTest, StackableRunBuildsAndFinishes) {
  // Turned off beforehand, so the check at the end shows that the run itself turned it on again.
  app->SetScreenUpdating(false);
  PageDriver driver;
  expectStackable(driver);
  // States 2, 3, 4 and 6 show the four pages, 9 builds, and 13 and 14 end the wizard.
  EXPECT_EQ(run(), (States{1, 2, 3, 4, 6, 9, 13, 14}));
  EXPECT_TRUE(driver.done());
  EXPECT_TRUE(driver.unexpected().isEmpty()) << driver.unexpected().join(",").toStdString();
  ASSERT_EQ(builds.seen.size(), 1u);
  EXPECT_EQ(builds.seen[0].ShapeKind, 0);
  EXPECT_EQ(builds.seen[0].stackCount, 4);
  EXPECT_EQ(builds.seen[0].stackSpacing, "0 in.");
  EXPECT_TRUE(app->ScreenUpdating());
  EXPECT_FALSE(frame::IsActivateEventInstalled());
}

TEST_F(FlowTest, ExtendableRunWithThreePieces) {
  PageDriver driver;
  driver.expect("frmWelcome", press("cmdNext"));
  // Both pages have an optShapeType(1): here it chooses the extendable kind, on the next page
  // three pieces.
  driver.expect("frmSelectType", choose("optShapeType(1)"));
  driver.expect("frmExtendConfig", choose("optShapeType(1)"));
  // The pieces are picked from right to left, so the checks below fail if a piece is taken by its
  // position in the drawing instead of by the page it was picked on.
  driver.expect("frmSelectShape1", pick("Right", "cmdNext"));
  driver.expect("frmSelectShape2", pick("Middle", "cmdNext"));
  driver.expect("frmSelectShape3", pick("Left", "cmdNext"));
  // State 5 takes the place of 4 for the extendable options, and 7 and 8 ask for the second and
  // third piece.
  EXPECT_EQ(run(), (States{1, 2, 3, 5, 6, 7, 8, 9, 13, 14}));
  EXPECT_TRUE(driver.unexpected().isEmpty()) << driver.unexpected().join(",").toStdString();
  ASSERT_EQ(builds.seen.size(), 1u);
  const auto& built = builds.seen[0];
  EXPECT_EQ(built.ShapeKind, 1);
  EXPECT_EQ(built.ExtendShapeType, 1);
  EXPECT_EQ(built.FirstPiece->Key(), shape("Right")->Key());
  EXPECT_EQ(built.SecondPiece->Key(), shape("Middle")->Key());
  EXPECT_EQ(built.ThirdPiece->Key(), shape("Left")->Key());
}

TEST_F(FlowTest, AFailedBuildReturnsToTheOptionsWithTheChoicesKept) {
  builds.failuresLeft = 1;
  QString countShown, spacingShown;
  PageDriver driver;
  driver.expect("frmWelcome", press("cmdNext"));
  driver.expect("frmSelectType", press("cmdNext"));
  driver.expect("frmStackConfig", [](QWidget& page) {
    click(page, "optStackedType(1)");
    typeAndLeave(page, "txtShapeNum", "7");
    typeAndLeave(page, "txtSpacing", "0.5");
    click(page, "cmdNext");
  });
  driver.expect("frmSelectShape1", pick("Middle", "cmdFinish"));
  // The lambda runs inside run(), while the captured locals are alive. It copies the texts because
  // the page is gone by the time they are checked.
  driver.expect("frmStackConfig", [&](QWidget& page) {
    countShown = page.findChild<QLineEdit*>("txtShapeNum")->text();
    spacingShown = page.findChild<QLineEdit*>("txtSpacing")->text();
    click(page, "cmdNext");
  });
  driver.expect("frmSelectShape1", pick("Middle", "cmdFinish"));
  // The failed build in state 9 leads back to 4, the options page, without passing the welcome and
  // type pages again.
  EXPECT_EQ(run(), (States{1, 2, 3, 4, 6, 9, 4, 6, 9, 13, 14}));
  EXPECT_TRUE(driver.unexpected().isEmpty()) << driver.unexpected().join(",").toStdString();
  EXPECT_EQ(countShown, "7");
  // "0.5" was typed; the unit was added when the box was left.
  EXPECT_EQ(spacingShown, "0.5 in.");
  ASSERT_EQ(builds.seen.size(), 2u);
  EXPECT_EQ(builds.seen[1].stackType, 1);
  EXPECT_EQ(builds.seen[1].stackCount, 7);
  EXPECT_EQ(builds.seen[1].stackSpacing, "0.5 in.");
}

TEST_F(FlowTest, CancelOrTheCloseBoxOnAnyPageEndsThroughCancelAndFinish) {
  struct Case {
    const char* page;
    bool closeBox;
    States states;
  };
  const Case cases[] = {
      {"frmWelcome", false, {1, 2, 12, 13, 14}},
      {"frmSelectType", true, {1, 2, 3, 12, 13, 14}},
      {"frmStackConfig", false, {1, 2, 3, 4, 12, 13, 14}},
      {"frmSelectShape1", true, {1, 2, 3, 4, 6, 12, 13, 14}},
      {"frmSelectShape1", false, {1, 2, 3, 4, 6, 12, 13, 14}},
  };
  const std::pair<const char*, PageDriver::Action> path[] = {
      {"frmWelcome", press("cmdNext")},
      {"frmSelectType", press("cmdNext")},
      {"frmStackConfig", press("cmdNext")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.page) + (c.closeBox ? " (close box)" : ""));
    PageDriver driver;
    for (const auto& [page, action] : path) {
      // Stops before the page under test. For frmSelectShape1 no entry matches, so all three pages
      // are passed with Next.
      if (QString(page) == c.page) break;
      driver.expect(page, action);
    }
    driver.expect(c.page, c.closeBox ? PageDriver::Action([](QWidget& page) { page.close(); })
                                     : press("cmdCancel"));
    // Each run makes a new Stackwell, so no choice or event carries over from the previous case.
    EXPECT_EQ(run(), c.states);
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(driver.unexpected().isEmpty()) << driver.unexpected().join(",").toStdString();
  }
  EXPECT_TRUE(builds.seen.empty());
}

TEST_F(FlowTest, CancelDuringTheBuildEndsTheWizard) {
  // Clicks Cancel on the progress window from within the build, then reports failure because the
  // click has set CancelRequested.
  const auto cancelling = [](StackwellState& running, Progress&) {
    QTest::mouseClick(QApplication::activeModalWidget()->findChild<QPushButton*>("cmdCancel"),
                      Qt::LeftButton);
    return !running.CancelRequested;
  };
  PageDriver driver;
  expectStackable(driver);
  // An ordinary failed build goes from 9 back to 4; with a cancel requested it goes on to 12
  // instead.
  EXPECT_EQ(run({cancelling, cancelling, cancelling, cancelling}),
            (States{1, 2, 3, 4, 6, 9, 12, 13, 14}));
  EXPECT_EQ(final.CancelRequested, -1);
}

TEST_F(FlowTest, WithoutAHostTheProgramSaysSoOnceAndEnds) {
  loseHost();
  PageDriver driver;
  // State 1 goes straight to 12. The driver expects no page, so any page shown would be listed as
  // unexpected.
  EXPECT_EQ(run(), (States{1, 12, 13, 14}));
  EXPECT_EQ(messages->texts(),
            QStringList{"This program needs to be launched from within Drawvane."});
  EXPECT_TRUE(driver.unexpected().isEmpty());
}

}  // namespace
}  // namespace dvn::stackwell::testing
