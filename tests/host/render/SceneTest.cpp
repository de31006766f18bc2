/*
 * Tests the scene builder on fake pages with known cells, so that the expected points can be
 * worked out by hand. A test fills a page, calls buildScene and picks items by shape name and
 * kind. Placement and groups come first, then colours and strokes, text, and failures of the host.
 * Shape names follow the order of creation on the page, Sheet.1 being the first.
 */
#include "host/render/SceneBuilder.h"

#include <gtest/gtest.h>

#include <numbers>

#include "FakePage.h"

namespace dvn::render {
namespace {

using testing::FakePage;
namespace cell = api::cell;

constexpr double kTolerance = 1e-9;

// A failed size check leaves this helper before the loop could read past the end, but the calling
// test goes on.
void expectPoints(const std::vector<Point>& actual, const std::vector<Point>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("point " + std::to_string(i));
    EXPECT_NEAR(actual[i].x, expected[i].x, kTolerance);
    EXPECT_NEAR(actual[i].y, expected[i].y, kTolerance);
  }
}

// Returns the first match by value, so a scene made in the call may end with it. A missing item
// throws, which the group test relies on.
Item itemOf(const Scene& scene, const std::string& shape, Item::Kind kind) {
  for (const Item& item : scene.items)
    if (item.shapeName == shape && item.kind == kind) return item;
  throw std::runtime_error("no item for " + shape);
}

TEST(SceneTest, PlacesABoxByPinLocPinAngleAndFlips) {
  constexpr double kQuarter = std::numbers::pi / 2;
  struct Case {
    const char* what;
    double locPinX, locPinY, angle;
    bool flipX, flipY;
    std::vector<Point> corners;  // local (0,0), (w,0), (w,h), (0,h) on the page
  };
  // A quarter turn, traced for the corner (0,0): less the local pin it is (-1,-0.5), turned it is
  // (0.5,-1), and added to the pin (4,5) it lands at (4.5,4). With a flip across first, (-1,-0.5)
  // becomes (1,-0.5), turns to (0.5,1) and lands at (4.5,6).
  const std::vector<Case> cases{
      {"upright", 1, 0.5, 0, false, false, {{3, 4.5}, {5, 4.5}, {5, 5.5}, {3, 5.5}}},
      {"pin at a corner", 0, 0, 0, false, false, {{4, 5}, {6, 5}, {6, 6}, {4, 6}}},
      {"quarter turn", 1, 0.5, kQuarter, false, false, {{4.5, 4}, {4.5, 6}, {3.5, 6}, {3.5, 4}}},
      {"turned about a corner", 0, 0, kQuarter, false, false, {{4, 5}, {4, 7}, {3, 7}, {3, 5}}},
      {"flipped across", 1, 0.5, 0, true, false, {{5, 4.5}, {3, 4.5}, {3, 5.5}, {5, 5.5}}},
      {"flipped upside down", 1, 0.5, 0, false, true, {{3, 5.5}, {5, 5.5}, {5, 4.5}, {3, 4.5}}},
      {"flipped about a corner", 0, 0, 0, true, false, {{4, 5}, {2, 5}, {2, 6}, {4, 6}}},
      {"flipped then turned",
       1,
       0.5,
       kQuarter,
       true,
       false,
       {{4.5, 6}, {4.5, 4}, {3.5, 4}, {3.5, 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakePage page;
    // The local pin is set after box, which would otherwise put it back at the centre.
    page.add()
        ->box(4, 5, 2, 1)
        .set(cell::LocPinX, c.locPinX)
        .set(cell::LocPinY, c.locPinY)
        .set(cell::Angle, c.angle)
        .set(cell::FlipX, c.flipX)
        .set(cell::FlipY, c.flipY);
    expectPoints(itemOf(buildScene(page), "Sheet.1", Item::Kind::Polygon).points, c.corners);
  }
}

TEST(SceneTest, GroupMembersFollowTheGroup) {
  struct Case {
    const char* what;
    double pinX, pinY, angle;
    Point memberCentre;
  };
  // The group's local pin is (2,1), so the member at (1,1) sits one unit left of it. Turned by a
  // quarter, that is one unit below the pin: (6,5).
  const std::vector<Case> cases{
      {"in place", 5, 5, 0, {4, 5}},
      {"moved", 6, 7, 0, {5, 7}},
      {"turned", 6, 6, std::numbers::pi / 2, {6, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakePage page;
    auto group = page.add(true);
    group->box(c.pinX, c.pinY, 4, 2).set(cell::Angle, c.angle);
    // Member pins are in the group's own coordinates, origin at its bottom-left corner.
    page.member(*group)->box(1, 1, 1, 1).withText("m");
    const Scene scene = buildScene(page);
    expectPoints(itemOf(scene, "Sheet.2", Item::Kind::Text).points, {c.memberCentre});
    EXPECT_THROW(itemOf(scene, "Sheet.1", Item::Kind::Polygon), std::runtime_error);
  }
}

TEST(SceneTest, NestedGroupsAndLinesUseEveryParent) {
  FakePage page;
  auto outer = page.add(true);
  outer->box(10, 10, 4, 4);  // local origin at (8, 8)
  auto inner = page.member(*outer, true);
  inner->box(1, 1, 2, 2);  // local origin at (8, 8) too
  inner->withText("inner");
  // Its corners run from (1,0) to (2,1) inside the inner group, and adding (8,8) gives (9,8) to
  // (10,9).
  page.member(*inner)->box(1.5, 0.5, 1, 1);
  // The line is placed by its two ends; its pin and size cells stay 0.
  page.member(*inner, false, true)
      ->set(cell::BeginX, 0)
      .set(cell::BeginY, 0)
      .set(cell::EndX, 2)
      .set(cell::EndY, 2);
  const Scene scene = buildScene(page);
  expectPoints(itemOf(scene, "Sheet.3", Item::Kind::Polygon).points,
               {{9, 8}, {10, 8}, {10, 9}, {9, 9}});
  expectPoints(itemOf(scene, "Sheet.4", Item::Kind::Line).points, {{8, 8}, {10, 10}});
  // A group's text comes after its members, at its centre.
  EXPECT_EQ(scene.items.back().text, "inner");
  expectPoints(scene.items.back().points, {{9, 9}});
}

TEST(SceneTest, FillAndLine) {
  struct Case {
    const char* what;
    double fill, linePattern;
    int geometryFlag;  // -1: no geometry section
    std::optional<Colour> expectedFill;
    bool expectedStroke;
  };
  // The greys are rounded: 10% is 255*0.9 = 229.5, giving 230, and 90% is 25.5, giving 26. Index
  // 24 lies past the palette and falls back to white.
  const std::vector<Case> cases{
      {"black", 0, 1, -1, Colour{0, 0, 0}, true},
      {"red", 2, 1, -1, Colour{255, 0, 0}, true},
      {"dark blue", 10, 1, -1, Colour{0, 0, 128}, true},
      {"grey", 14, 1, -1, Colour{128, 128, 128}, true},
      {"10% grey", 15, 1, -1, Colour{230, 230, 230}, true},
      {"90% grey", 23, 1, -1, Colour{26, 26, 26}, true},
      {"outside the palette", 24, 1, -1, Colour{255, 255, 255}, true},
      {"no line", 2, 0, -1, Colour{255, 0, 0}, false},
      {"geometry without fill", 2, 1, cell::GeometryNoFill, std::nullopt, true},
      {"geometry without line", 2, 1, cell::GeometryNoLine, Colour{255, 0, 0}, false},
      {"geometry not shown", 2, 1, cell::GeometryNoShow, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakePage page;
    auto shape = page.add();
    shape->box(1, 1, 1, 1).set(cell::FillForegnd, c.fill).set(cell::LinePattern, c.linePattern);
    // All three flags are set, one of them to 1, because the fake refuses a batch with a missing
    // cell.
    if (c.geometryFlag >= 0) {
      for (int flag : {cell::GeometryNoFill, cell::GeometryNoLine, cell::GeometryNoShow})
        shape->setGeometryFlag(flag, flag == c.geometryFlag);
    }
    const Scene scene = buildScene(page);
    // The polygon is in the scene even when it has neither fill nor stroke, as in the last case.
    const Item& box = itemOf(scene, "Sheet.1", Item::Kind::Polygon);
    EXPECT_EQ(box.fill, c.expectedFill);
    EXPECT_EQ(box.stroke, c.expectedStroke);
  }
}

TEST(SceneTest, TextStaysUprightAndTinyShapesKeepTheirSize) {
  FakePage page;
  page.add()->box(2, 2, 1, 1).set(cell::Angle, std::numbers::pi).withText("turned");
  page.add()->box(3, 3, 0.001, 0.001);
  const Scene scene = buildScene(page);
  const Item& text = itemOf(scene, "Sheet.1", Item::Kind::Text);
  // The shape is turned by half a circle, yet its text doesn't stand upside down.
  EXPECT_NEAR(text.angle, 0, kTolerance);
  expectPoints(text.points, {{2, 2}});
  // There is no minimum size: half of 0.001 on either side of 3 gives 2.9995 and 3.0005, and the
  // tolerance is fine enough to notice any rounding up.
  expectPoints(itemOf(scene, "Sheet.2", Item::Kind::Polygon).points,
               {{2.9995, 2.9995}, {3.0005, 2.9995}, {3.0005, 3.0005}, {2.9995, 3.0005}});
}

TEST(SceneTest, HostFailuresReachTheCaller) {
  FakePage page;
  // A geometry section that lacks two of its flags: the host refuses the batch.
  page.add()->box(1, 1, 1, 1).setGeometryFlag(cell::GeometryNoFill, 1);
  // The error passes through buildScene; the shape isn't quietly left out.
  EXPECT_THROW(buildScene(page), api::HostError);
}

}  // namespace
}  // namespace dvn::render
