/*
 * Drives selection, moving, nudging, drawing and resizing with the mouse and keys, and compares
 * the window with the engine's own state. The fixture's three shapes stand apart, so each can be
 * clicked or framed alone. Positions reached by dragging are compared with a tolerance because the
 * mouse moves in whole pixels; undo and the arrow keys must give exact values.
 */
#include <QAction>
#include <QTest>
#include <cmath>

#include "host/api/Document.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/api/Window.h"
#include "tests/apps/drawvane/WindowFixture.h"

namespace dvn::host::testing {
namespace {

using Names = std::vector<std::string>;

class SelectionTest : public WindowTest {
 protected:
  // The centres are a (1.5, 1.5), b (3.5, 1.5) and c (3.5, 4.5); the tests below count from these.
  void SetUp() override {
    WindowTest::SetUp();
    a = page->DrawRectangle(1, 1, 2, 2);
    b = page->DrawRectangle(3, 1, 4, 2);
    c = page->DrawRectangle(3, 4, 4, 5);
    refresh();
  }
  api::ShapePtr a, b, c;
};

TEST_F(SelectionTest, ClickShiftClickAndRubberBandSelectInTheEngine) {
  click(centreOf(a));
  EXPECT_EQ(selected(), Names{a->Name()});
  click(centreOf(b), Qt::ShiftModifier);
  EXPECT_EQ(selected(), (Names{a->Name(), b->Name()}));
  // Shift and a click on a selected shape take it out again and leave the other.
  click(centreOf(a), Qt::ShiftModifier);
  EXPECT_EQ(selected(), Names{b->Name()});

  click(at(6, 8));
  EXPECT_TRUE(selected().empty());
  // The frame starts on empty page and encloses b and c, while a ends at 2, left of it.
  drag(at(2.5, 0.5), at(4.5, 5.5));
  EXPECT_EQ(selected(), (Names{b->Name(), c->Name()}));
  EXPECT_EQ(shownSelected(), selected());
}

TEST_F(SelectionTest, ASelectionMadeOverTheApiShowsInTheWindow) {
  // The selection is changed behind the window's back, so only the refresh can bring it to the
  // screen.
  engineWindow->DeselectAll();
  engineWindow->Select(c, api::kSelectAdd);
  refresh();
  EXPECT_EQ(shownSelected(), Names{c->Name()});
}

TEST_F(SelectionTest, DraggingMovesTheSelectionAloneAndUndoesAsOneStep) {
  // The outline of b shows that the drag moved nothing but a.
  const render::Outline before = outlineOf(b);
  drag(centreOf(a), at(2.5, 4.5));
  EXPECT_NEAR(cell(a, "PinX"), 2.5, 0.02);
  EXPECT_NEAR(cell(a, "PinY"), 4.5, 0.02);
  EXPECT_EQ(document->UndoName(), "Move");
  const render::Outline after = outlineOf(b);
  for (std::size_t i = 0; i < before.corners.size(); ++i) {
    EXPECT_DOUBLE_EQ(after.corners[i].x, before.corners[i].x);
    EXPECT_DOUBLE_EQ(after.corners[i].y, before.corners[i].y);
  }

  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(cell(a, "PinX"), 1.5);
  EXPECT_DOUBLE_EQ(cell(a, "PinY"), 1.5);
  // With Shift the same key redoes the move.
  key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_NEAR(cell(a, "PinX"), 2.5, 0.02);
}

TEST_F(SelectionTest, ArrowKeysNudgeTheSelection) {
  click(centreOf(c));
  key(Qt::Key_Right);
  key(Qt::Key_Up, Qt::ShiftModifier);
  // An arrow key moves by 0.1, and with Shift by 1: 3.5 becomes 3.6 and 4.5 becomes 5.5.
  EXPECT_DOUBLE_EQ(cell(c, "PinX"), 3.6);
  EXPECT_DOUBLE_EQ(cell(c, "PinY"), 5.5);
  key(Qt::Key_Z, Qt::ControlModifier);
  // Each key press is its own step, so the undo takes back the upward move and leaves the one to
  // the right.
  EXPECT_DOUBLE_EQ(cell(c, "PinY"), 4.5);
  EXPECT_DOUBLE_EQ(cell(c, "PinX"), 3.6);
}

TEST_F(SelectionTest, ToolsDrawShapesOfTheDraggedSize) {
  struct Case {
    const char* tool;
    bool oneD;
  };
  for (const Case& tool :
       {Case{"rectangleTool", false}, Case{"ellipseTool", false}, Case{"lineTool", true}}) {
    SCOPED_TRACE(tool.tool);
    window()->findChild<QAction*>(tool.tool)->trigger();
    drag(at(5, 6), at(7, 7));
    ASSERT_EQ(selected().size(), 1U);
    const api::ShapePtr drawn = engineWindow->Selection()->Item(1);
    EXPECT_EQ(drawn->OneD(), tool.oneD);
    // A line's width is its length: 2 across and 1 up give the root of 5, about 2.24.
    EXPECT_NEAR(cell(drawn, "Width"), tool.oneD ? std::sqrt(5.0) : 2, 0.03);
    // A tool serves for one shape, so it is chosen anew in each round.
    EXPECT_EQ(canvas()->tool(), Canvas::Tool::Pointer);
  }
  key(Qt::Key_Z, Qt::ControlModifier);
  // Three shapes from the fixture and three drawn make six; the undo removes the last.
  EXPECT_EQ(page->Shapes()->Count(), 5);
}

TEST_F(SelectionTest, HandlesResizeKeepingTheOppositeSideAndMoveALinesEnds) {
  click(centreOf(b));
  // The corner at (4, 2) moves while (3, 1) stays, so b becomes 2 by 2 with its left side at 3 and
  // its top at 3.
  drag(at(4, 2), at(5, 3));
  EXPECT_NEAR(cell(b, "Width"), 2, 0.02);
  EXPECT_NEAR(cell(b, "Height"), 2, 0.02);
  EXPECT_NEAR(cell(b, "PinX") - cell(b, "Width") / 2, 3, 0.02);
  EXPECT_NEAR(cell(b, "PinY") + cell(b, "Height") / 2, 3, 0.02);
  EXPECT_EQ(document->UndoName(), "Resize");

  const api::ShapePtr line = page->DrawLine(5, 1, 6, 2);
  refresh();
  // The line has to be selected first for its end handles to be there to drag.
  click(at(5.5, 1.5));
  drag(at(6, 2), at(7, 4));
  EXPECT_NEAR(cell(line, "EndX"), 7, 0.02);
  EXPECT_NEAR(cell(line, "EndY"), 4, 0.02);
  EXPECT_DOUBLE_EQ(cell(line, "BeginX"), 5);
  // The line now runs from (5, 1) to (7, 4), so (6, 2.5) is its middle; the drag adds 0.5 across
  // and 1 up to both ends.
  drag(at(6, 2.5), at(6.5, 3.5));  // on the line, between its ends: it moves whole
  EXPECT_NEAR(cell(line, "BeginX"), 5.5, 0.02);
  EXPECT_NEAR(cell(line, "EndY"), 5, 0.02);
}

}  // namespace
}  // namespace dvn::host::testing
