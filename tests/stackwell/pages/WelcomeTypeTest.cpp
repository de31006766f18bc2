/*
 * Checks the welcome page and the page that chooses the kind of shape, by way of their buttons,
 * keys and mouse. Each page writes its outcome to CurrentEvent in the shared state, and the type
 * page also writes ShapeKind, which a later page reads when it opens.
 */
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "PageTesting.h"
#include "stackwell/pages/frmSelectType.h"
#include "stackwell/pages/frmWelcome.h"

namespace dvn::stackwell::testing {
namespace {

class WelcomeTypeTest : public PageTest {};

TEST_F(WelcomeTypeTest, WelcomeGoesOnOrCancels) {
  // Next leaves event 2 and Cancel event 1; Back and Finish are disabled on this first page.
  const std::pair<const char*, std::int16_t> cases[] = {{"cmdNext", 2}, {"cmdCancel", 1}};
  for (const auto& [button, event] : cases) {
    frmWelcome page(state);
    showActive(page);
    EXPECT_FALSE(child<QPushButton>(page, "cmdBack")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(page, "cmdFinish")->isEnabled());
    click(page, button);
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(state.wizard.CurrentEvent, event) << button;
  }
}

TEST_F(WelcomeTypeTest, TheCloseBoxAndEscapeCancel) {
  {
    frmWelcome page(state);
    showActive(page);
    page.close();
    EXPECT_EQ(state.wizard.CurrentEvent, 1);
  }
  // Clears the 1 left by the close box, so that it cannot pass for the result of Escape.
  state.wizard.CurrentEvent = 0;
  frmSelectType page(state);
  showActive(page);
  QTest::keyClick(&page, Qt::Key_Escape);
  EXPECT_FALSE(page.isVisible());
  EXPECT_EQ(state.wizard.CurrentEvent, 1);
}

TEST_F(WelcomeTypeTest, EachKindShowsItsDescriptionAndPictureAndSetsItsEvent) {
  struct Case {
    const char* option;
    std::int16_t kind;
    std::int16_t event;
    const char* description;
  };
  // Kind 1 comes first and both cases share the state, so the second page opens on kind 1 and its
  // click on kind 0 is a real change. The event follows the kind: 3 for extendable, 2 for
  // stackable.
  const Case cases[] = {
      {"optShapeType(1)", 1, 3,
       "An extendable shape stretches a portion of the original shape when the extendable "
       "shape's width or height is increased."},
      {"optShapeType(0)", 0, 2,
       "A stackable shape duplicates the original shape when the stackable shape's width or "
       "height is increased."},
  };
  for (const auto& c : cases) {
    frmSelectType page(state);
    showActive(page);
    click(page, c.option);
    EXPECT_EQ(state.ShapeKind, c.kind);
    EXPECT_EQ(child<QLabel>(page, "lblDescription")->text(), c.description);
    // The two pictures exclude each other, so both are checked for each kind.
    EXPECT_EQ(child<QLabel>(page, "imgShapeType(1)")->isVisible(), c.kind == 1);
    EXPECT_EQ(child<QLabel>(page, "imgShapeType(0)")->isVisible(), c.kind == 0);
    // Enter presses Next, which goes on with the selected kind.
    QTest::keyClick(&page, Qt::Key_Return);
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(state.wizard.CurrentEvent, c.event) << c.option;
  }
}

TEST_F(WelcomeTypeTest, TheTypePageOpensOnTheKindChosenBefore) {
  state.ShapeKind = 1;
  frmSelectType page(state);
  showActive(page);
  EXPECT_TRUE(child<QRadioButton>(page, "optShapeType(1)")->isChecked());
  EXPECT_TRUE(child<QLabel>(page, "imgShapeType(1)")->isVisible());
  EXPECT_FALSE(child<QLabel>(page, "imgShapeType(0)")->isVisible());
  // Opening the page already sets the event of the remembered kind, before anything is clicked;
  // Back then replaces it with 4095.
  EXPECT_EQ(state.wizard.CurrentEvent, 3);
  click(page, "cmdBack");
  EXPECT_EQ(state.wizard.CurrentEvent, 4095);
}

// The double click has to select the kind before it confirms, since the event it leaves depends on
// that kind.
TEST_F(WelcomeTypeTest, DoubleClickingAKindGoesOnAtOnce) {
  frmSelectType page(state);
  showActive(page);
  QTest::mouseDClick(child<QRadioButton>(page, "optShapeType(1)"), Qt::LeftButton);
  EXPECT_FALSE(page.isVisible());
  EXPECT_EQ(state.ShapeKind, 1);
  EXPECT_EQ(state.wizard.CurrentEvent, 3);
}

}  // namespace
}  // namespace dvn::stackwell::testing
