/*
 * Types into the boxes of the stack options page and checks what is refused, what is stored and
 * which event the page leaves. The length boxes write to the state when they lose the focus, and
 * the number of shapes is stored when Next or Back accepts it. Next checks the boxes and stops at
 * the first bad one, while Back checks only the number. The page is opened on a state that
 * outlives it, so a second page can show the choices of the first.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "PageTesting.h"
#include "stackwell/pages/frmStackConfig.h"

namespace dvn::stackwell::testing {
namespace {

class StackConfigTest : public PageTest {};

// A box, the text typed into it and the message that Next must then show.
struct Refusal {
  const char* box;
  const char* text;
  const char* message;
};

TEST_F(StackConfigTest, NextRefusesTheFirstBadBoxWithItsMessageAndFocus) {
  // The length limit looks at the number and not at the unit: 1000 mm is only about 39.4 inches,
  // yet it is refused just as 1000 is.
  const Refusal cases[] = {
      {"txtShapeNum", "51", "You must enter a value between 1 and 50."},
      {"txtShapeNum", "", "You must enter a value between 1 and 50."},
      {"txtShapeNum", "x", "You must enter a value between 1 and 50."},
      {"txtSpacing", "", "No Spacing entered.  Please enter a value."},
      {"txtSpacing", "1000", "Please enter a number less than 1000."},
      {"txtSpacing", "1000 mm", "Please enter a number less than 1000."},
      {"txtScattering", "", "No Offset entered.  Please enter a value."},
      {"txtScattering", "1000", "Please enter a number less than 1000."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " = \"" + c.text + "\"");
    // A new state for each case gives the other boxes their valid defaults, so only the box under
    // test can be refused.
    StackwellState fresh;
    frmStackConfig page(fresh);
    showActive(page);
    typeAndLeave(page, c.box, c.text);
    // Messages are cleared after the typing, so that only what the click reports is compared.
    messages->clear();
    click(page, "cmdNext");
    EXPECT_EQ(messages->texts(), QStringList{c.message});
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(page.focusWidget(), child<QLineEdit>(page, c.box));
    // 4 is the default count: a refusal in any box must leave it as it was.
    EXPECT_EQ(fresh.stackCount, 4);
    page.close();
  }
}

// The count is checked only against the upper limit and for being a number, so 0 and -5 pass. A
// fraction is cut to a whole number: .5 is stored as 0.
TEST_F(StackConfigTest, NextStoresTheCountAndAcceptsWhatOnlyTheBuilderCanJudge) {
  const std::pair<const char*, std::int16_t> counts[] = {
      {"50", 50}, {"0", 0}, {"-5", -5}, {".5", 0}, {"1.", 1}};
  for (const auto& [text, count] : counts) {
    SCOPED_TRACE(text);
    StackwellState fresh;
    frmStackConfig page(fresh);
    showActive(page);
    typeAndLeave(page, "txtShapeNum", text);
    // Text that is no number passes and is stored as typed. The length limit is an upper one, so
    // -5000 passes too and gets its unit.
    typeAndLeave(page, "txtSpacing", "abc");
    typeAndLeave(page, "txtScattering", "-5000");
    click(page, "cmdNext");
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(fresh.wizard.CurrentEvent, 2);
    EXPECT_EQ(fresh.stackCount, count);
    EXPECT_EQ(fresh.stackSpacing, "abc");
    EXPECT_EQ(fresh.stackScattering, "-5000 in.");
  }
}

// The empty spacing would stop Next, but Back reports only the 51, and once the count is 7 it
// leaves with the spacing still empty.
TEST_F(StackConfigTest, BackChecksOnlyTheNumberOfShapes) {
  frmStackConfig page(state);
  showActive(page);
  typeAndLeave(page, "txtShapeNum", "51");
  typeAndLeave(page, "txtSpacing", "");
  click(page, "cmdBack");
  EXPECT_EQ(messages->texts(), QStringList{"You must enter a value between 1 and 50."});
  EXPECT_EQ(page.focusWidget(), child<QLineEdit>(page, "txtShapeNum"));
  ASSERT_TRUE(page.isVisible());

  typeAndLeave(page, "txtShapeNum", "7");
  click(page, "cmdBack");
  EXPECT_FALSE(page.isVisible());
  EXPECT_EQ(state.wizard.CurrentEvent, 4095);
  EXPECT_EQ(state.stackCount, 7);
}

// Only a plain number gets the unit: 0.5 becomes 0.5 in., while 3 mm and abc are stored unchanged.
TEST_F(StackConfigTest, LeavingALengthBoxStoresAPlainNumberInInches) {
  const std::pair<const char*, const char*> cases[] = {
      {"0.5", "0.5 in."}, {"3 mm", "3 mm"}, {"abc", "abc"}, {"0.5 in.", "0.5 in."}};
  frmStackConfig page(state);
  showActive(page);
  for (const auto& [typed, stored] : cases) {
    typeAndLeave(page, "txtSpacing", typed);
    typeAndLeave(page, "txtScattering", typed);
    EXPECT_EQ(state.stackSpacing, stored);
    EXPECT_EQ(state.stackScattering, stored);
  }
  // The box itself keeps what was typed.
  EXPECT_EQ(child<QLineEdit>(page, "txtSpacing")->text(), "0.5 in.");
  page.close();
  EXPECT_EQ(state.wizard.CurrentEvent, 1);
}

// typeInto leaves the focus in the box, so Enter must store the text itself; otherwise the page
// would close with the old spacing.
TEST_F(StackConfigTest, EnterInALengthBoxTakesItsTextBeforeClosing) {
  frmStackConfig page(state);
  showActive(page);
  typeInto(page, "txtSpacing", "0.25");
  QTest::keyClick(child<QLineEdit>(page, "txtSpacing"), Qt::Key_Return);
  EXPECT_FALSE(page.isVisible());
  EXPECT_EQ(state.wizard.CurrentEvent, 2);
  EXPECT_EQ(state.stackSpacing, "0.25 in.");
}

// The block destroys the first page before the second is built, so the state alone can carry the
// choices over.
TEST_F(StackConfigTest, TheOptionsShowAndKeepTheChoicesAcrossVisits) {
  {
    frmStackConfig page(state);
    showActive(page);
    EXPECT_EQ(child<QLabel>(page, "lblDescription")->text(),
              "Create a variable number of shapes that increases or decreases depending on the "
              "size of the stack.");
    EXPECT_TRUE(child<QLabel>(page, "imgAlign(0)")->isVisible());
    EXPECT_FALSE(child<QLabel>(page, "imgAlign(1)")->isVisible());
    // Type 1 is the fixed number of shapes and alignment 1 switches to the second picture; both
    // differ from the defaults, so a page that ignored the state would show.
    click(page, "optStackedType(1)");
    click(page, "optAlignment(1)");
    EXPECT_FALSE(child<QLabel>(page, "imgAlign(0)")->isVisible());
    EXPECT_TRUE(child<QLabel>(page, "imgAlign(1)")->isVisible());
    typeAndLeave(page, "txtSpacing", "0.5");
    typeAndLeave(page, "txtShapeNum", "12");
    click(page, "cmdBack");
  }
  EXPECT_EQ(state.stackType, 1);
  EXPECT_EQ(state.stackAlignment, 1);

  frmStackConfig again(state);
  showActive(again);
  EXPECT_TRUE(child<QPushButton>(again, "optStackedType(1)")->isChecked());
  EXPECT_EQ(child<QLabel>(again, "lblDescription")->text(),
            "Create a stack with a fixed number of shapes.");
  EXPECT_TRUE(child<QLabel>(again, "imgAlign(1)")->isVisible());
  EXPECT_FALSE(child<QLabel>(again, "imgAlign(0)")->isVisible());
  EXPECT_EQ(child<QLineEdit>(again, "txtShapeNum")->text(), "12");
  EXPECT_EQ(child<QLineEdit>(again, "txtSpacing")->text(), "0.5 in.");
  // "0.5 in." is no plain number: leaving the box keeps it as it is.
  typeAndLeave(again, "txtSpacing", "0.5 in.");
  EXPECT_EQ(state.stackSpacing, "0.5 in.");
  EXPECT_FALSE(child<QPushButton>(again, "cmdFinish")->isEnabled());
  // Two characters are enough for the largest count, 50.
  EXPECT_EQ(child<QLineEdit>(again, "txtShapeNum")->maxLength(), 2);
  again.close();
}

TEST_F(StackConfigTest, FocusSelectsTheWholeText) {
  frmStackConfig page(state);
  showActive(page);
  auto* box = child<QLineEdit>(page, "txtScattering");
  // Puts the focus elsewhere first, so that the next line really moves it into the box under test.
  child<QLineEdit>(page, "txtSpacing")->setFocus(Qt::OtherFocusReason);
  box->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(box->selectedText(), "0 in.");
  page.close();
}

}  // namespace
}  // namespace dvn::stackwell::testing
