/*
 * Drives the options page for extendable shapes with simulated clicks and typing, and checks both
 * the widgets and the StackwellState the page was built on. What one page stores in that state is
 * what the next page built on it shows, and the tests of repeated visits depend on this. How a
 * page was left is read from wizard.CurrentEvent: 2 after Next, 4095 after Back and 1 after
 * Cancel. A test has to close its page or leave it by a button, because the fixture fails on
 * windows still open.
 */
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "HostFixture.h"
#include "PageTesting.h"
#include "stackwell/pages/frmExtendConfig.h"

namespace dvn::stackwell::testing {
namespace {

class ExtendConfigTest : public PageTest {};

struct Combination {
  // 0 means two pieces and 1 means three; the value is also the index of the optShapeType button
  // to click.
  std::int16_t pieces;  // ExtendShapeType
  std::int16_t vertical;
  // The one picture of the four that may be visible for this combination.
  const char* picture;
  const char* description;
  const char* label1;
  const char* label2;
  // Whether each box accepts input. With two pieces the box at the stretchable end is disabled:
  // the left one when horizontal, the bottom one when vertical.
  bool offset1;
  bool offset2;
};

TEST_F(ExtendConfigTest, EachCombinationShowsItsPictureDescriptionLabelsAndBoxes) {
  const Combination cases[] = {
      {0, 0, "imgHoriz2",
       "Create a shape from two different shapes.  The left-most piece is stretchable.",
       "&Left:", "&Right:", false, true},
      {0, 1, "imgVert2",
       "Create a shape from two different shapes.  The bottom piece is stretchable.",
       "&Top:", "B&ottom:", true, false},
      {1, 0, "imgHoriz3",
       "Create a shape from three different shapes.  The middle piece is stretchable.",
       "&Left:", "&Right:", true, true},
      {1, 1, "imgVert3",
       "Create a shape from three different shapes.  The middle piece is stretchable.",
       "&Top:", "B&ottom:", true, true},
  };
  // Each case checks all four, so a picture left visible by the previous case fails the test as
  // well.
  const char* pictures[] = {"imgHoriz2", "imgHoriz3", "imgVert2", "imgVert3"};
  frmExtendConfig page(state);
  showActive(page);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    // Reached by clicking, from whatever the previous case left.
    click(page, frame::IndexedName("optShapeType", c.pieces));
    click(page, frame::IndexedName("optAlignment", c.vertical));
    EXPECT_EQ(state.ExtendShapeType, c.pieces);
    EXPECT_EQ(state.ExtendAlignment, c.vertical);
    // Wrapping one side in QString compares the characters; two plain char pointers would compare
    // addresses.
    for (const char* picture : pictures)
      EXPECT_EQ(child<QLabel>(page, picture)->isVisible(), QString(picture) == c.picture)
          << picture;
    EXPECT_EQ(child<QLabel>(page, "lblDescription")->text(), c.description);
    EXPECT_EQ(child<QLabel>(page, "lblOffset1")->text(), c.label1);
    EXPECT_EQ(child<QLabel>(page, "lblOffset2")->text(), c.label2);
    EXPECT_EQ(child<QLineEdit>(page, "txtOffset1")->isEnabled(), c.offset1);
    EXPECT_EQ(child<QLineEdit>(page, "txtOffset2")->isEnabled(), c.offset2);
  }
  page.close();
}

TEST_F(ExtendConfigTest, NextTestsTheLeadingNumberOfBothBoxes) {
  struct Case {
    const char* offset1;
    const char* offset2;
    const char* focus;  // the refused box, or nothing when Next passes
  };
  // The limit looks at the number and ignores the unit: "999 ft" passes on 999, while the much
  // shorter "1500 mm" is refused on 1500. "1,5" passes because reading stops at the comma and
  // gives 1.
  const Case cases[] = {
      {"999.9", "999 ft", nullptr},  {"1,5", "0", nullptr},          {"1000", "0", "txtOffset1"},
      {"0", "1000.5", "txtOffset2"}, {"1500 mm", "0", "txtOffset1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.offset1) + " / " + c.offset2);
    // A state of its own for each row keeps the texts and the event of the previous row out of
    // this one.
    StackwellState fresh;
    fresh.ExtendShapeType = 1;  // both boxes enabled
    frmExtendConfig page(fresh);
    showActive(page);
    typeAndLeave(page, "txtOffset1", c.offset1);
    typeAndLeave(page, "txtOffset2", c.offset2);
    // Cleared after the typing, so the messages checked below can only come from Next.
    messages->clear();
    click(page, "cmdNext");
    if (c.focus) {
      EXPECT_EQ(messages->texts(), QStringList{"Please enter a number less than 1000."});
      EXPECT_TRUE(page.isVisible());
      EXPECT_EQ(page.focusWidget(), child<QLineEdit>(page, c.focus));
      // A refused Next leaves the page open, so it is closed here; in the other branch Next has
      // closed it already.
      page.close();
    } else {
      EXPECT_TRUE(messages->texts().isEmpty());
      EXPECT_FALSE(page.isVisible());
      EXPECT_EQ(fresh.wizard.CurrentEvent, 2);
    }
  }
}

TEST_F(ExtendConfigTest, ADisabledBoxIsKeptButNotTested) {
  state.Offset1Text = "2000";  // the first box is disabled on a horizontal two-piece shape
  frmExtendConfig page(state);
  showActive(page);
  // The test rests on this: in an enabled box, 2000 would be refused by Next.
  ASSERT_FALSE(child<QLineEdit>(page, "txtOffset1")->isEnabled());
  click(page, "cmdNext");
  EXPECT_TRUE(messages->texts().isEmpty());
  EXPECT_FALSE(page.isVisible());
  EXPECT_EQ(state.wizard.CurrentEvent, 2);
  EXPECT_EQ(state.Offset1Text, "2000");
}

TEST_F(ExtendConfigTest, LeavingABoxStoresItsTextAndTheChoicesSurviveAVisit) {
  {
    // The inner scope destroys the first page before a second one is built on the same state.
    frmExtendConfig page(state);
    showActive(page);
    // Three pieces enable both boxes, which the typing below needs.
    click(page, "optShapeType(1)");
    click(page, "optAlignment(1)");
    typeAndLeave(page, "txtOffset1", "2");
    typeAndLeave(page, "txtOffset2", "2 cm");
    // A plain number gets the unit when the box is left, so "2" becomes "2 in."; "2 cm" and "abc"
    // are not plain numbers and are stored as typed.
    EXPECT_EQ(state.Offset1Text, "2 in.");
    EXPECT_EQ(state.Offset2Text, "2 cm");
    typeAndLeave(page, "txtOffset2", "abc");
    EXPECT_EQ(state.Offset2Text, "abc");
    // Back to two pieces: the bottom box is disabled again, not cleared.
    click(page, "optShapeType(0)");
    EXPECT_FALSE(child<QLineEdit>(page, "txtOffset2")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(page, "txtOffset2")->text(), "abc");
    // Goes back to three pieces, so the second visit has to come up with imgVert3 and
    // optShapeType(1).
    click(page, "optShapeType(1)");
    click(page, "cmdBack");
    EXPECT_EQ(state.wizard.CurrentEvent, 4095);
  }
  frmExtendConfig again(state);
  showActive(again);
  EXPECT_TRUE(child<QRadioButton>(again, "optShapeType(1)")->isChecked());
  EXPECT_TRUE(child<QRadioButton>(again, "optAlignment(1)")->isChecked());
  EXPECT_TRUE(child<QLabel>(again, "imgVert3")->isVisible());
  EXPECT_EQ(child<QLineEdit>(again, "txtOffset1")->text(), "2 in.");
  EXPECT_EQ(child<QLineEdit>(again, "txtOffset2")->text(), "abc");
  // No button has been pressed on this page yet, but the 4095 left by Back has already been
  // replaced by 2.
  EXPECT_EQ(state.wizard.CurrentEvent, 2);
  click(again, "cmdCancel");
  EXPECT_EQ(state.wizard.CurrentEvent, 1);
}

// Stretch, tile or space: a choice for a middle piece, kept across visits.
TEST_F(ExtendConfigTest, OnlyThreePieceShapesChooseHowTheMiddleFills) {
  {
    frmExtendConfig page(state);
    showActive(page);
    EXPECT_TRUE(child<QRadioButton>(page, "optMiddle(0)")->isChecked());
    // The order matters: ending on 1 leaves a three-piece shape chosen, so optMiddle(2) is enabled
    // when it is clicked after the loop.
    for (const int pieces : {0, 1}) {
      click(page, frame::IndexedName("optShapeType", pieces));
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(child<QRadioButton>(page, frame::IndexedName("optMiddle", i))->isEnabled(),
                  pieces == 1);
    }
    click(page, "optMiddle(2)");
    EXPECT_EQ(state.ExtendMiddle, 2);
    click(page, "cmdBack");
  }
  frmExtendConfig again(state);
  showActive(again);
  EXPECT_TRUE(child<QRadioButton>(again, "optMiddle(2)")->isChecked());
  click(again, "cmdCancel");
}

// A reconfigured shape keeps its pieces: their count is fixed, its direction and middle are not.
class ExtendReconfigureConfigTest : public HostPageTest {};

TEST_F(ExtendReconfigureConfigTest, AReconfigurationKeepsOnlyThePieceCount) {
  // A shape in ReconfigureShape puts the page in its reconfiguring mode, so this test needs the
  // host's drawing to take one from.
  state.ReconfigureShape = shape("Middle");
  // Set before the page is built, because the piece count can't be clicked in this mode. Three
  // pieces are also what enables the optMiddle buttons checked below.
  state.ExtendShapeType = 1;
  frmExtendConfig page(state);
  showActive(page);
  for (const char* name : {"optShapeType(0)", "optShapeType(1)"})
    EXPECT_FALSE(child<QRadioButton>(page, name)->isEnabled()) << name;
  for (const char* name :
       {"optAlignment(0)", "optAlignment(1)", "optMiddle(0)", "optMiddle(1)", "optMiddle(2)"})
    EXPECT_TRUE(child<QRadioButton>(page, name)->isEnabled()) << name;
  click(page, "optAlignment(1)");
  click(page, "optMiddle(1)");
  EXPECT_EQ(state.ExtendAlignment, 1);
  EXPECT_EQ(state.ExtendMiddle, 1);
  click(page, "cmdCancel");
}

}  // namespace
}  // namespace dvn::stackwell::testing
