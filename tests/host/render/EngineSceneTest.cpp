/*
 * Runs the real engine and the scene builder together: two rectangles are grouped, moved and
 * resized, and the polygon drawn for one of them is compared with where the group's own cells put
 * it. The three steps act on one group in turn, so later expectations include the earlier changes.
 */
#include <gtest/gtest.h>

#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Documents.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"
#include "host/model/Engine.h"
#include "host/render/SceneBuilder.h"

namespace dvn::render {
namespace {

// Returns a copy, so a caller may pass a scene that ends with the statement.
Item polygonOf(const Scene& scene, const std::string& shape) {
  for (const Item& item : scene.items)
    if (item.shapeName == shape && item.kind == Item::Kind::Polygon) return item;
  throw std::runtime_error("no polygon for " + shape);
}

double cell(api::Shape& shape, const char* name) {
  return shape.Cells(name)->ResultIU();
}

// A group's members follow it when it moves and when it is resized, through the engine's
// member formulas and the scene's composition of the two placements.
TEST(EngineSceneTest, GroupMembersFollowTheGroup) {
  api::ApplicationPtr app = model::CreateApplication();
  app->Documents()->Add("");
  api::PagePtr page = app->ActivePage();
  api::ShapePtr left = page->DrawRectangle(0, 0, 1, 1);
  api::ShapePtr right = page->DrawRectangle(3, 1, 4, 2);
  api::WindowPtr window = app->ActiveWindow();
  window->DeselectAll();
  window->Select(left, api::kSelectAdd);
  window->Select(right, api::kSelectAdd);
  window->Group();
  // Grouping leaves the new group selected, which is how the test gets hold of it.
  api::ShapePtr group = window->Selection()->Item(1);

  struct Step {
    const char* what;
    void (*change)(api::Shape& group);
  };
  const std::vector<Step> steps{
      {"grouped", [](api::Shape&) {}},
      {"moved", [](api::Shape& g) { g.MoveAsUser(10, 7); }},
      {"resized", [](api::Shape& g) { g.ResizeAsUser(8, 4); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(*group);
    // The pin is a position on the page and LocPin the same point inside the shape, so their
    // difference is the bottom-left corner as long as the group isn't turned or flipped.
    const double left0 = cell(*group, "PinX") - cell(*group, "LocPinX");
    const double bottom0 = cell(*group, "PinY") - cell(*group, "LocPinY");
    // Right after grouping the group is 4 by 2 from (0,0), so the box runs from 4*0.75 = 3 to 4
    // across and from 1 to 2 up, as it was drawn.
    const double width = cell(*group, "Width"), height = cell(*group, "Height");
    // The right rectangle fills the group's last quarter across and its upper half.
    const std::vector<Point> expected{{left0 + width * 0.75, bottom0 + height / 2},
                                      {left0 + width, bottom0 + height / 2},
                                      {left0 + width, bottom0 + height},
                                      {left0 + width * 0.75, bottom0 + height}};
    const Item box = polygonOf(buildScene(*page), right->Name());
    ASSERT_EQ(box.points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(box.points[i].x, expected[i].x, 1e-9);
      EXPECT_NEAR(box.points[i].y, expected[i].y, 1e-9);
    }
  }
  // Resizing left the pin where the move had put it.
  EXPECT_NEAR(cell(*group, "PinX"), 10, 1e-9);
  EXPECT_NEAR(cell(*group, "Width"), 8, 1e-9);
}

}  // namespace
}  // namespace dvn::render
