/*
 * Builds a variable stack, resizes it with the mouse and undoes the steps, counting hidden copies
 * on two sides at each stage. One count comes from the Width cells of the stack's members, the
 * other from the polygons in the canvas's scene, and the two must agree. Both use the same width
 * test and read the stack member, which the test sets before it counts.
 */
#include <QAction>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "host/api/Cell.h"
#include "host/api/Document.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/api/Window.h"
#include "tests/apps/drawvane/StackBuilding.h"
#include "tests/apps/drawvane/WindowFixture.h"

namespace dvn::host::testing {
namespace {

// A hidden copy of a variable stack is parked at a thousandth of an inch wide.
bool parked(double width) {
  // A copy at 0.001 passes and one at 1 does not; a width of exactly 0 is not counted as parked.
  return width > 0 && width < 0.01;
}

class StackResizeTest : public WindowTest {
 protected:
  // The copies the engine hides, and those the canvas paints as hidden.
  int hiddenInEngine() const {
    int hidden = 0;
    const api::ShapesPtr members = stack->Shapes();
    for (int i = 1; i <= members->Count(); ++i)
      hidden += parked(members->Item(i)->Cells("Width")->ResultIU());
    return hidden;
  }
  int hiddenInWindow() const {
    int hidden = 0;
    for (const render::Item& item : canvas()->scene().items) {
      if (item.kind != render::Item::Kind::Polygon || item.topShapeId != stack->ID()) continue;
      // The first edge of the polygon gives its width; abs() makes the direction in which the
      // points run irrelevant.
      hidden += parked(std::abs(item.points[1].x - item.points[0].x));
    }
    return hidden;
  }
  api::ShapePtr stack;
};

TEST_F(StackResizeTest, ResizingTheStackByItsHandleShowsTheCopiesTheEngineLaysOut) {
  const api::ShapePtr source = page->DrawRectangle(3.5, 4.75, 4.5, 5.25);
  stack = BuildVariableStack(app, source, 4);
  EXPECT_EQ(document->UndoName(), "Build Stack");
  refresh();
  EXPECT_EQ(window()->findChild<QAction*>("undo")->text(), "&Undo Build Stack");
  const int before = hiddenInEngine();
  EXPECT_EQ(hiddenInWindow(), before);

  click(centreOf(stack));
  ASSERT_EQ(selected(), std::vector<std::string>{stack->Name()});
  // The smallest upright rectangle round the outline's corners, in page units with y growing
  // upwards, so the QRectF's top() is the lower edge on the page.
  const QRectF box = [&] {
    const render::Outline o = outlineOf(stack);
    double left = o.corners[0].x, right = left, bottom = o.corners[0].y, top = bottom;
    for (const render::Point& p : o.corners) {
      left = std::min(left, p.x), right = std::max(right, p.x);
      bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
    return QRectF(left, bottom, right - left, top - bottom);
  }();
  // The built stack shows all its copies; half as wide, it hides some of them.
  drag(at(box.right(), box.center().y()), at(box.center().x() + 0.1, box.center().y()));
  // The right edge went to the centre plus 0.1 while the left edge stayed, which leaves half the
  // width plus 0.1. The tolerance covers rounding to whole pixels.
  EXPECT_NEAR(stack->Cells("Width")->ResultIU(), box.width() / 2 + 0.1, 0.02);
  EXPECT_NEAR(stack->Cells("PinX")->ResultIU() - stack->Cells("LocPinX")->ResultIU(), box.left(),
              0.02);
  const int shrunk = hiddenInEngine();
  EXPECT_GT(shrunk, before);
  EXPECT_EQ(hiddenInWindow(), shrunk);
  EXPECT_EQ(document->UndoName(), "Resize");

  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(hiddenInEngine(), before);
  EXPECT_EQ(hiddenInWindow(), before);
  EXPECT_EQ(document->UndoName(), "Build Stack");
  // The second undo takes back the build itself and leaves just the source rectangle.
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(page->Shapes()->Count(), 1);
  EXPECT_EQ(canvas()->scene().outlines.size(), 1U);
}

}  // namespace
}  // namespace dvn::host::testing
