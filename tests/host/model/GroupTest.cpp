/*
 * Checks how grouping turns page shapes into members whose cells are fractions of the group's
 * size, and how resizing the group then carries through to them. Tests draw shapes with the
 * fixture, group them through the window's selection and compare formulas or values before and
 * after a resize. Others cover guarded cells, mixed parents, nesting depth and a property tied to
 * the group's height.
 */
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "host/Limits.h"
#include "tests/host/model/EngineFixture.h"

namespace dvn::model::testing {
namespace {

using api::ErrorCode;

class Groups : public EngineTest {};

TEST_F(Groups, TheGroupBoxesItsMembersWhichKeepTheirPlacesInItsCoordinates) {
  auto a = rect(1, 1, 3, 2);
  auto b = rect(4, 3, 5, 5);
  // The members span (1,1) to (5,5), so the group is 4 by 4 with its pin at (3,3). The centre of
  // a, (2,1.5), becomes (1,0.5) from the group's corner, hence 1/4 = 0.25 of the width. Passing b
  // first shows that members keep page order, not selection order.
  auto g = groupOf({b, a});
  EXPECT_EQ(window->Selection()->Count(), 1);
  EXPECT_EQ(page->Shapes()->Count(), 1);
  EXPECT_EQ(g->Shapes()->Item(1)->Key(), a->Key());
  EXPECT_TRUE(g->IsGroup());
  EXPECT_EQ(a->Parent()->Key(), g->Key());
  EXPECT_DOUBLE_EQ(value(g, "Width"), 4);
  EXPECT_DOUBLE_EQ(value(g, "Height"), 4);
  EXPECT_DOUBLE_EQ(value(g, "PinX"), 3);
  EXPECT_DOUBLE_EQ(value(g, "PinY"), 3);
  EXPECT_EQ(formula(a, "PinX"), g->Name() + "!Width*0.25");
  EXPECT_EQ(formula(a, "Width"), g->Name() + "!Width*0.5");
  EXPECT_EQ(formula(b, "Height"), g->Name() + "!Height*0.5");
  EXPECT_DOUBLE_EQ(value(a, "PinX"), 1);
  EXPECT_DOUBLE_EQ(value(a, "PinY"), 0.5);
  EXPECT_DOUBLE_EQ(value(b, "PinX"), 3.5);

  g->ResizeAsUser(8, 2);
  EXPECT_DOUBLE_EQ(value(a, "Width"), 4);
  EXPECT_DOUBLE_EQ(value(a, "PinX"), 2);
  EXPECT_DOUBLE_EQ(value(b, "Height"), 1);
}

TEST_F(Groups, RotatedAndOffCentreMembersCountWithTheirTurnedCorners) {
  struct Case {
    const char* angle;
    double width;
    double height;
  };
  // A 2 by 1 box turned by 45 degrees spans (2+1)*cos 45 = 3/sqrt(2) both ways.
  const double diagonal = 3 / std::sqrt(2.0);
  const Case cases[] = {
      {"90 deg", 1, 2}, {"-90 deg", 1, 2}, {"180 deg", 2, 1}, {"45 deg", diagonal, diagonal}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    auto a = rect(4, 4.5, 6, 5.5);
    set(a, "Angle", c.angle);
    auto g = groupOf({a});
    EXPECT_NEAR(value(g, "Width"), c.width, 1e-9);
    EXPECT_NEAR(value(g, "Height"), c.height, 1e-9);
    EXPECT_NEAR(value(g, "PinX"), 5, 1e-9);
    EXPECT_NEAR(value(g, "PinY"), 5, 1e-9);
    g->Delete();
  }
  // The pin stays at (1,0.5) but now marks the lower left corner, and the flip mirrors the shape
  // about it. It then covers x from -1 to 1 and y from 0.5 to 1.5, so the group's pin is (0,1) and
  // the member's pin lies 2 from its left edge.
  auto pinned = rect(0, 0, 2, 1);
  set(pinned, "LocPinX", "Width*0");
  set(pinned, "LocPinY", "Height*0");
  set(pinned, "FlipX", "TRUE");
  auto g = groupOf({pinned});
  EXPECT_DOUBLE_EQ(value(g, "PinX"), 0);
  EXPECT_DOUBLE_EQ(value(g, "PinY"), 1);
  EXPECT_DOUBLE_EQ(value(pinned, "PinX"), 2);
}

TEST_F(Groups, TurnedMembersStretchAlongTheirOwnAxes) {
  struct Case {
    const char* angle;
    double widthAfter;  // the member's own width and height once the group is 2x wide, 3x high
    double heightAfter;
  };
  // A quarter turn lays the member's width along the group's height; other angles keep the size.
  const Case cases[] = {{"0 deg", 1, 6},     {"180 deg", 1, 6},   {"90 deg", 1.5, 4},
                        {"-90 deg", 1.5, 4}, {"270 deg", 1.5, 4}, {"450 deg", 1.5, 4},
                        {"30 deg", 0.5, 2}};
  // For 90 degrees the width follows the group's height, 0.5*3 = 1.5, and the height follows its
  // width, 2*2 = 4. Pins scale with the group at any of these angles, even at 30 degrees where the
  // size stays.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    auto a = rect(0, 0, 0.5, 2);
    auto b = rect(3, 0, 3.5, 2);
    set(a, "Angle", c.angle);
    set(b, "Angle", c.angle);
    auto g = groupOf({a, b});
    const double width = value(g, "Width");
    const double height = value(g, "Height");
    const double pinX = value(b, "PinX");
    g->ResizeAsUser(2 * width, 3 * height);
    EXPECT_NEAR(value(a, "Width"), c.widthAfter, 1e-9);
    EXPECT_NEAR(value(a, "Height"), c.heightAfter, 1e-9);
    EXPECT_NEAR(value(b, "PinX"), 2 * pinX, 1e-9);
    g->Delete();
  }
}

// Grouping rewrites member cells as fractions of the group but leaves a guarded one alone, so a
// later resize changes only the height here.
TEST_F(Groups, GuardedMemberCellsKeepTheirFormulas) {
  auto a = rect(0, 0, 1, 1);
  auto b = rect(2, 0, 3, 1);
  set(a, "Width", "GUARD(1 in)");
  auto g = groupOf({a, b});
  EXPECT_EQ(formula(a, "Width"), "GUARD(1 in)");
  EXPECT_EQ(formula(a, "Height"), g->Name() + "!Height*1");
  g->ResizeAsUser(6, 2);
  EXPECT_DOUBLE_EQ(value(a, "Width"), 1);
  EXPECT_DOUBLE_EQ(value(a, "Height"), 2);
}

TEST_F(Groups, GroupingNeedsShapesOfOneParent) {
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, window->Group());
  auto a = rect(0, 0, 1, 1);
  auto b = rect(2, 0, 3, 1);
  auto c = rect(4, 0, 5, 1);
  groupOf({a, b});
  // The group is still selected from groupOf. Adding c from the page and a from inside the group
  // mixes parents, and the refusal must leave the page with its two shapes.
  window->Select(c, api::kSelectAdd);
  window->Select(a, api::kSelectAdd);
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, window->Group());
  EXPECT_EQ(page->Shapes()->Count(), 2);
}

// Groups a file cannot hold were made, and saved as a file that could not be opened again.
TEST_F(Groups, GroupsNestOnlyAsDeepAsAFileHolds) {
  api::ShapePtr top = rect(0, 0, 1, 1);
  // The plain rectangle counts as level 1, so the loop starts at 2 and ends at exactly the
  // permitted depth. One more grouping must fail and change nothing.
  for (int level = 2; level <= limits::kGroupDepth; ++level) top = groupOf({top});
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, groupOf({top}));
  EXPECT_EQ(page->Shapes()->Count(), 1);
  const std::string path = ::testing::TempDir() + "/deep-" + std::to_string(::getpid()) + ".dvg";
  doc->SaveAs(path);
  EXPECT_NO_THROW(app->Documents()->Open(path)->Close());
  std::filesystem::remove(path);
}

TEST_F(Groups, GroupsNestAndSelectionsMayHoldMembers) {
  auto a = rect(0, 0, 1, 1);
  auto b = rect(2, 0, 3, 1);
  auto c = rect(4, 0, 5, 1);
  auto outer = groupOf({a, b, c});
  // The inner group spans 2 to 5 within the outer one, so its pin is 3.5. Doubling the outer width
  // from 5 to 10 moves it to 7 and widens c to 2 through both levels.
  auto inner = groupOf({b, c});
  EXPECT_EQ(inner->Parent()->Key(), outer->Key());
  EXPECT_EQ(outer->Shapes()->Count(), 2);
  EXPECT_EQ(outer->Shapes()->Item(2)->Key(), inner->Key());
  EXPECT_DOUBLE_EQ(value(inner, "PinX"), 3.5);
  outer->ResizeAsUser(10, 1);
  EXPECT_DOUBLE_EQ(value(inner, "PinX"), 7);
  EXPECT_DOUBLE_EQ(value(c, "Width"), 2);
}

// User edits write plain numbers into unguarded cells and silently skip guarded ones, whatever the
// letter case of GUARD. Negative sizes and NaN are refused.
TEST_F(Groups, UserResizeAndMoveSkipGuardedCells) {
  auto a = rect(0, 0, 1, 1);
  set(a, "Width", "GUARD(1 in)");
  set(a, "PinY", "Guard(4)");
  a->ResizeAsUser(2.5, 3);
  a->MoveAsUser(7, 8);
  EXPECT_EQ(formula(a, "Width"), "GUARD(1 in)");
  EXPECT_EQ(formula(a, "Height"), "3");
  EXPECT_EQ(formula(a, "PinX"), "7");
  EXPECT_EQ(formula(a, "PinY"), "Guard(4)");
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, a->ResizeAsUser(-1, 1));
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, a->MoveAsUser(NAN, 1));
}

// The size property of a stack feeds back into the group's size through SETF.
TEST_F(Groups, ASizePropertyAndTheGroupsSizeFollowEachOther) {
  auto a = rect(0, 0, 1, 1);
  auto b = rect(2, 0, 3, 1);
  auto g = groupOf({a, b});
  g->AddNamedRow(api::section::Prop, "Height", 0);
  set(g, "Prop.Height", "Height");
  g->AddNamedRow(api::section::User, "Calculate_Height", 0);
  set(g, "User.Calculate_Height", "DEPENDSON(Prop.Height) + SETF(\"Height\", Prop.Height)");

  // The resize is checked first, while Prop.Height still holds the formula that reads Height.
  // Setting it to 3 in below replaces that formula, and from there SETF carries the value to the
  // group and its members.
  g->ResizeAsUser(3, 2);
  EXPECT_DOUBLE_EQ(value(g, "Prop.Height"), 2);
  EXPECT_DOUBLE_EQ(value(g, "Height"), 2);
  EXPECT_DOUBLE_EQ(value(a, "Height"), 2);

  set(g, "Prop.Height", "3 in");
  EXPECT_DOUBLE_EQ(value(g, "Height"), 3);
  EXPECT_DOUBLE_EQ(value(b, "Height"), 3);
  EXPECT_DOUBLE_EQ(value(g, "Prop.Height"), 3);
}

}  // namespace
}  // namespace dvn::model::testing
