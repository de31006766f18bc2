/*
 * Drives the three selection pages against a document with the shapes Left, Middle, Right and
 * Line, and checks what each page refuses, records and leaves as its event. A test puts the
 * earlier choices into the shared state, opens a page on it, selects shapes in the host's window
 * and presses the confirming button. A refusal leaves one message, an open page and unchanged
 * pieces; a success closes the page with the piece recorded. The last tests cover a closed
 * document, a lost host and the activation event, which is off while a page is open.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "HostFixture.h"
#include "frame/dvnInterface.h"
#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Events.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"
#include "stackwell/pages/frmSelectShape1.h"
#include "stackwell/pages/frmSelectShape2.h"
#include "stackwell/pages/frmSelectShape3.h"

namespace dvn::stackwell::testing {
namespace {

// The messages are compared whole, so their spacing counts too, such as the four spaces before the
// second sentence of kStretchable.
const char* const kOneD = "1-D shapes may not be used. Please select a 2-D shape and continue.";
const char* const kNone = "You did not select a shape.  Please try again.";
const char* const kMany =
    "You have selected more than one shape.  Please deselect the group and select a single shape "
    "to continue.";
const char* const kRightEnd =
    "You have already selected this shape to be used for the right end.  Please select a "
    "different shape.";
const char* const kTopEnd =
    "You have already selected this shape to be used for the top end.  Please select a different "
    "shape.";
const char* const kStretchable =
    "You have already selected this shape to be used for the stretchable part.    Please select a "
    "different shape.";

// Any number but 1 and 2 gives the third page. The page works on the caller's state, which has to
// outlive it.
std::unique_ptr<SelectShapePage> openPage(int number, StackwellState& state) {
  if (number == 1) return std::make_unique<frmSelectShape1>(state);
  if (number == 2) return std::make_unique<frmSelectShape2>(state);
  return std::make_unique<frmSelectShape3>(state);
}

// The page's enabled confirming button: Next or Finish.
void confirm(QWidget& page) {
  // findChild gives null for a button that a page does not have, so both pointers are tested
  // before use.
  auto* next = page.findChild<QPushButton*>("cmdNext");
  auto* finish = page.findChild<QPushButton*>("cmdFinish");
  // The conditional takes in the whole expression: an enabled Next is enough, otherwise Finish
  // must exist and be enabled. A failed ASSERT leaves only this helper, and the calling test runs
  // on.
  ASSERT_TRUE(next && next->isEnabled() ? true : finish && finish->isEnabled());
  QTest::mouseClick(next && next->isEnabled() ? next : finish, Qt::LeftButton);
}

// Needs the host of HostPageTest, since the pieces are real shapes on its active page.
class SelectShapeTest : public HostPageTest {
 protected:
  // The extendable path with the right end and the stretchable piece already chosen.
  void extendable(std::int16_t vertical, std::int16_t threePieces) {
    // ShapeKind 1 is the extendable path. The alignment picks the wording, right and left or top
    // and bottom, and ExtendShapeType 1 adds the third piece.
    state.ShapeKind = 1;
    state.ExtendAlignment = vertical;
    state.ExtendShapeType = threePieces;
    state.FirstPiece = shape("Right");
    state.FirstPiecePage = app->ActivePage()->Key();
    state.SecondPiece = shape("Middle");
  }
};

// One selection that a page must turn down, with the alignment that decides which end the message
// names.
struct Refusal {
  int page;
  std::int16_t vertical;
  std::vector<const char*> selection;
  const char* message;
};

TEST_F(SelectShapeTest, EveryPageRefusesABadSelectionAndStaysOpen) {
  // The same shape can give different texts: Right on page 2 is the right end with vertical 0 and
  // the top end with vertical 1. Middle is refused on page 3 because extendable() has already
  // recorded it as the stretchable piece.
  const Refusal cases[] = {
      {1, 0, {"Line"}, kOneD},           {2, 0, {"Line"}, kOneD},
      {3, 0, {"Line"}, kOneD},           {1, 0, {}, kNone},
      {2, 0, {"Left", "Middle"}, kMany}, {3, 0, {"Left", "Right"}, kMany},
      {2, 0, {"Right"}, kRightEnd},      {2, 1, {"Right"}, kTopEnd},
      {3, 0, {"Right"}, kRightEnd},      {3, 1, {"Right"}, kTopEnd},
      {3, 0, {"Middle"}, kStretchable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "page " << c.page << ": " << c.message);
    // Starts each case from default options, so that nothing chosen in the case before can cause
    // the refusal.
    StackwellState fresh;
    state = fresh;
    extendable(c.vertical, 1);
    // Taken after extendable() and before the page opens; a refused selection must leave all three
    // pieces equal to this copy.
    const auto recorded = std::make_tuple(state.FirstPiece, state.SecondPiece, state.ThirdPiece);
    auto page = openPage(c.page, state);
    showActive(*page);
    // Clears the selection first, because the shapes are then added one by one and the number
    // selected is what some of the cases test.
    app->ActiveWindow()->DeselectAll();
    for (const char* name : c.selection) app->ActiveWindow()->Select(shape(name), api::kSelectAdd);
    messages->clear();
    confirm(*page);
    EXPECT_EQ(messages->texts(), QStringList{c.message});
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(std::make_tuple(state.FirstPiece, state.SecondPiece, state.ThirdPiece), recorded);
    page->close();
    // Closing the window counts as a cancel, which is event 1.
    EXPECT_EQ(state.wizard.CurrentEvent, 1);
  }
}

// Pages 2 and 3 both compare against the first piece. The pieces are recorded before the second
// document is added, so that extendable() still reads the page of the first drawing.
TEST_F(SelectShapeTest, PiecesOfAnotherDrawingAreRefused) {
  extendable(0, 1);
  // The key is kept rather than the pointer, to show after the refusal that the recorded piece is
  // still the same shape.
  const std::uint64_t stretchable = state.SecondPiece->Key();
  const api::ShapePtr elsewhere =
      app->Documents()->Add("")->Pages()->Item(1)->DrawRectangle(1, 1, 2, 2);
  for (int number : {2, 3}) {
    SCOPED_TRACE(number);
    auto page = openPage(number, state);
    showActive(*page);
    app->ActiveWindow()->DeselectAll();
    app->ActiveWindow()->Select(elsewhere, api::kSelectAdd);
    messages->clear();
    confirm(*page);
    EXPECT_EQ(messages->texts(), QStringList{"The pieces must lie in one drawing, on one page.  "
                                             "Please select a shape on the page of the first "
                                             "piece."});
    EXPECT_EQ(messages->flags(), QList<int>{4144});
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(state.SecondPiece->Key(), stretchable);
    EXPECT_FALSE(state.ThirdPiece);
    page->close();
  }
}

TEST_F(SelectShapeTest, TheRightEndIsTestedBeforeTheStretchablePart) {
  extendable(0, 1);
  // With one shape in both roles, both refusals fit the selection of Right, so the message shows
  // which test runs first.
  state.SecondPiece = state.FirstPiece;
  frmSelectShape3 page(state);
  showActive(page);
  select({"Right"});
  click(page, "cmdNext");
  EXPECT_EQ(messages->texts(), QStringList{kRightEnd});
  page.close();
}

// ShapeKind is left at its default here, which makes the first page the last step: Finish is the
// active button and the shape goes into StackSelection, while FirstPiece stays null.
TEST_F(SelectShapeTest, StackablePathRecordsTheSelectionOnFinish) {
  frmSelectShape1 page(state);
  showActive(page);
  EXPECT_EQ(child<QLabel>(page, "lblDescription")->text(), "Select a shape and click Finish.");
  EXPECT_FALSE(child<QPushButton>(page, "cmdNext")->isEnabled());
  EXPECT_TRUE(child<QPushButton>(page, "cmdFinish")->isDefault());
  select({"Middle"});
  click(page, "cmdFinish");
  EXPECT_TRUE(messages->texts().isEmpty());
  EXPECT_FALSE(page.isVisible());
  EXPECT_EQ(state.wizard.CurrentEvent, 2);
  ASSERT_TRUE(state.StackSelection);
  EXPECT_EQ(state.StackSelection->Item(1)->Key(), shape("Middle")->Key());
  EXPECT_FALSE(state.FirstPiece);
}

// Event 3 leads on to another selection page and event 2 ends the selection. Page 2 therefore
// leaves 2 with two pieces, but 3 with three pieces, where page 3 follows.
TEST_F(SelectShapeTest, ExtendablePathRecordsEachPieceAndLeavesItsEvent) {
  struct Step {
    int page;
    std::int16_t vertical;
    std::int16_t threePieces;
    const char* shape;
    const char* description;
    std::int16_t event;
  };
  const Step steps[] = {
      {1, 0, 0, "Right", "Select shape for RIGHT end, then click Next.", 3},
      {1, 1, 0, "Right", "Select shape for TOP end, then click Next.", 3},
      {2, 0, 0, "Middle", "Select STRETCHABLE shape, then click Finish.", 2},
      {2, 0, 1, "Middle", "Select STRETCHABLE shape, then click Next.", 3},
      {3, 0, 1, "Left", "Select shape for LEFT end, then click Finish.", 2},
      {3, 1, 1, "Left", "Select shape for BOTTOM end, then click Finish.", 2},
  };
  // All steps share one state; extendable() sets the first two pieces and the options again before
  // each page opens.
  for (const auto& s : steps) {
    SCOPED_TRACE(s.description);
    extendable(s.vertical, s.threePieces);
    auto page = openPage(s.page, state);
    showActive(*page);
    EXPECT_EQ(child<QLabel>(*page, "lblDescription")->text(), s.description);
    select({s.shape});
    confirm(*page);
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(state.wizard.CurrentEvent, s.event);
    const api::ShapePtr recorded[] = {state.FirstPiece, state.SecondPiece, state.ThirdPiece};
    // Pages count from 1 and the array from 0, so page 3 is checked against recorded[2], the third
    // piece.
    ASSERT_TRUE(recorded[s.page - 1]);
    EXPECT_EQ(recorded[s.page - 1]->Key(), shape(s.shape)->Key());
  }
}

// On this page the button named cmdNext carries the text Finish, and a separate disabled button
// shows the greyed Next. Code that looks for the confirming button by name still finds cmdNext.
TEST_F(SelectShapeTest, TheThirdPageConfirmsWithItsFinishPlacedNext) {
  extendable(0, 1);
  frmSelectShape3 page(state);
  showActive(page);
  auto* next = child<QPushButton>(page, "cmdNext");
  EXPECT_EQ(next->text(), "&Finish");
  EXPECT_TRUE(next->isDefault());
  EXPECT_FALSE(child<QPushButton>(page, "cmdNxtDisabled")->isEnabled());
  EXPECT_EQ(child<QPushButton>(page, "cmdNxtDisabled")->text(), "&Next >");
  select({"Left"});
  // The key goes to the page and not to a button, so it takes effect through the default button.
  QTest::keyClick(&page, Qt::Key_Return);
  EXPECT_FALSE(page.isVisible());
  EXPECT_EQ(state.wizard.CurrentEvent, 2);
}

TEST_F(SelectShapeTest, NoDocumentAndNoHostAreReported) {
  {
    frmSelectShape1 page(state);
    showActive(page);
    // The document is closed after the page has opened, so the check has to happen at the click.
    app->ActiveDocument()->CloseDiscarding();
    click(page, "cmdFinish");
    EXPECT_EQ(messages->texts(), QStringList{"You must select a shape on an open document."});
    page.close();
  }
  messages->clear();
  frmSelectShape1 page(state);
  showActive(page);
  loseHost();
  click(page, "cmdFinish");
  EXPECT_EQ(messages->texts(),
            QStringList{"  This program could not launch Drawvane.  Drawvane is missing or not "
                        "properly installed."});
  // Losing the host does not close the page; the user can still leave it by Back, which is event
  // 4095.
  EXPECT_TRUE(page.isVisible());
  EXPECT_EQ(state.wizard.CurrentEvent, 1);
  click(page, "cmdBack");
  EXPECT_EQ(state.wizard.CurrentEvent, 4095);
}

// The event lives in the frame functions and not in the fixture, so the test installs it first and
// removes it at the end.
TEST_F(SelectShapeTest, TheActivationEventIsOffWhileAPageWaitsForTheUser) {
  ASSERT_EQ(frame::InstallActivateEvent(), 1);
  {
    frmSelectShape1 page(state);
    showActive(page);
    EXPECT_FALSE(frame::ActivateEvent()->Enabled());
    // A refused selection shows a message and returns to the page; the event must still be off
    // after that.
    select({"Line"});
    click(page, "cmdFinish");
    ASSERT_EQ(messages->texts(), QStringList{kOneD});
    ASSERT_TRUE(frame::ActivateEvent());
    EXPECT_FALSE(frame::ActivateEvent()->Enabled());
    click(page, "cmdCancel");
  }
  // Checked after the block, when the page has been both cancelled and destroyed.
  EXPECT_TRUE(frame::ActivateEvent()->Enabled());
  frame::RemoveActivateEvent();
}

}  // namespace
}  // namespace dvn::stackwell::testing
