/*
 * Builds stacks and measures the boxes that result, both as built and after the group is resized
 * or its properties are edited. A fixed stack keeps its number of shapes and stretches them along
 * its axis; a variable one keeps their length and shows as many as have begun within the group.
 * Most expectations rest on the pitch, which is a shape's length plus one spacing, with half a
 * spacing before the base shape. The tests work for both axes by swapping left and width with
 * bottom and height.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "tests/stackwell/build/StackFixture.h"

namespace dvn::stackwell {
namespace {

using testing::BoxOf;
using testing::SetFormula;
using testing::Stack;
using testing::StackOptions;
using testing::StackTest;
using testing::ValueOf;

// One point in inches; the margins of the cover and the anchor are whole points.
constexpr double kPoint = 1.0 / 72;
constexpr double kTolerance = 1e-9;

struct PlacementCase {
  StackOptions options;
  // Expected size of the group and its pin on the page, in inches.
  double width, height, pinX, pinY;
};

void PrintTo(const PlacementCase& c, std::ostream* out) {
  *out << (c.options.fixed ? "fixed " : "variable ")
       << (c.options.vertical ? "vertical" : "horizontal");
}

class StackPlacementTest : public StackTest, public ::testing::WithParamInterface<PlacementCase> {};

// A source 1 x 0.5 in. with its pin at (4, 5), four shapes 0.2 in. apart.
TEST_P(StackPlacementTest, GroupIsSizedAndPlacedBesideTheSource) {
  const PlacementCase& c = GetParam();
  const Stack stack = buildFrom(drawSource(), c.options);
  ASSERT_TRUE(stack.group);
  EXPECT_NEAR(ValueOf(stack.group, "Width"), c.width, kTolerance);
  EXPECT_NEAR(ValueOf(stack.group, "Height"), c.height, kTolerance);
  EXPECT_NEAR(ValueOf(stack.group, "PinX"), c.pinX, kTolerance);
  EXPECT_NEAR(ValueOf(stack.group, "PinY"), c.pinY, kTolerance);
  EXPECT_EQ(progress.maximum, 100);
  EXPECT_EQ(progress.value(), 100);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // A newly built variable stack is long enough for its whole count, so no shape is hidden yet and
  // the source's size holds throughout.
  for (const api::ShapePtr& shape : stack.shapes()) {
    EXPECT_NEAR(ValueOf(shape, "Width"), 1, kTolerance);
    EXPECT_NEAR(ValueOf(shape, "Height"), 0.5, kTolerance);
  }
}

// The length is 4 * (1 + 0.2) = 4.8 horizontally and 4 * (0.5 + 0.2) = 2.8 vertically. The
// horizontal group's top is at 4.45 + 0.25 = 4.7, which is 0.05 below the source's bottom edge at
// 4.75. The vertical group's left edge is at 5.1 - 0.5 = 4.6, which is 0.1 right of the source's
// edge at 4.5. Both gaps are a tenth of the group's size across its axis.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StackPlacementTest,
    ::testing::Values(PlacementCase{{.fixed = true, .spacing = "0.2 in."}, 4.8, 0.5, 4, 4.45},
                      PlacementCase{
                          {.fixed = true, .vertical = true, .spacing = "0.2 in."}, 1, 2.8, 5.1, 5},
                      PlacementCase{{.spacing = "0.2 in."}, 4.8, 0.5, 4, 4.45},
                      PlacementCase{{.vertical = true, .spacing = "0.2 in."}, 1, 2.8, 5.1, 5}));

class StackCountTest : public StackTest, public ::testing::WithParamInterface<int> {};

TEST_P(StackCountTest, CountsBelowOneBuildOneShapeAndNegativeCountsTheirMagnitude) {
  const int count = GetParam();
  const Stack stack = buildFrom(drawSource(), {.count = count});
  ASSERT_TRUE(stack.group);
  // The base shape is not among the copies, so a count of 0 gives none and -7 gives six.
  EXPECT_EQ(stack.copies.size(), static_cast<size_t>(std::max(1, std::abs(count)) - 1));
}

INSTANTIATE_TEST_SUITE_P(Counts, StackCountTest, ::testing::Values(1, 0, -1, -7, 50));

// A rotated source is wrapped in a group of its own, which becomes the base shape.
class StackRotationTest : public StackTest,
                          public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(StackRotationTest, RotatedSourcesAreWrapped) {
  const api::ShapePtr source = drawSource();
  SetFormula(source, "Angle", GetParam().first);
  const Stack stack = buildFrom(source, {.fixed = true, .count = 3});
  ASSERT_TRUE(stack.group);
  // The copies must match the base shape: wrapped when it is wrapped, plain when it is plain. Even
  // a half turn, which leaves the outline's size as it was, calls for a wrapper.
  EXPECT_EQ(stack.base->IsGroup(), GetParam().second);
  EXPECT_EQ(stack.copies[0]->IsGroup(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Angles, StackRotationTest,
                         ::testing::Values(std::pair{"0 deg", false}, std::pair{"90 deg", true},
                                           std::pair{"-90 deg", true}, std::pair{"180 deg", true},
                                           std::pair{"45 deg", true}));

TEST_F(StackTest, QuarterTurnStackIsSizedByTheTurnedShape) {
  const api::ShapePtr source = drawSource();
  SetFormula(source, "Angle", "90 deg");
  const Stack stack = buildFrom(source, {.spacing = "0.2 in."});
  ASSERT_TRUE(stack.group);
  // Turned by 90 degrees the source stands 0.5 in. wide and 1 in. high, so the pitch is 0.5 + 0.2
  // = 0.7 in. and four of them make 2.8 in.
  EXPECT_NEAR(ValueOf(stack.group, "Width"), 4 * (0.5 + 0.2), kTolerance);
  EXPECT_NEAR(ValueOf(stack.group, "Height"), 1, kTolerance);
}

// The turned source inside its wrapper stretches along the stack's axis, not across it.
TEST_F(StackTest, AStretchedFixedStackOfATurnedSourceKeepsItsShape) {
  const api::ShapePtr source = drawSource();  // 1 x 0.5 in., turned to stand 0.5 wide, 1 high
  SetFormula(source, "Angle", "90 deg");
  const Stack stack = buildFrom(source, {.fixed = true, .count = 3});
  ASSERT_TRUE(stack.group);
  ASSERT_TRUE(stack.base->IsGroup());
  // Three shapes of 0.5 in. without spacing make 1.5 in., which is drawn out to 3 in. while the
  // height stays.
  stack.group->ResizeAsUser(2 * ValueOf(stack.group, "Width"), ValueOf(stack.group, "Height"));
  // The wrapper's first member is the turned source. Its own Height runs along the stack's axis,
  // so that is the cell that has to double.
  const api::ShapePtr turned = stack.base->Shapes()->Item(1);
  EXPECT_NEAR(ValueOf(turned, "Width"), 1, kTolerance);   // across the axis: as it was
  EXPECT_NEAR(ValueOf(turned, "Height"), 1, kTolerance);  // along the axis: twice 0.5
}

// Fixed count: every length along the axis scales with the group's length.
class FixedStackResizeTest : public StackTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FixedStackResizeTest, DoublingTheGroupDoublesEveryShapeAndSpacing) {
  const bool vertical = GetParam();
  const Stack stack = buildFrom(drawSource(), {.fixed = true,
                                               .vertical = vertical,
                                               .count = 3,
                                               .spacing = "0.5 in.",
                                               .scattering = "0.25 in."});
  ASSERT_TRUE(stack.group);
  const double width = ValueOf(stack.group, "Width");
  const double height = ValueOf(stack.group, "Height");
  // The length alone doubles; the size across the axis is passed back unchanged.
  stack.group->ResizeAsUser(vertical ? width : 2 * width, vertical ? 2 * height : height);
  const double length = vertical ? 0.5 : 1;
  for (size_t k = 0; k < stack.shapes().size(); ++k) {
    const testing::Box box = BoxOf(stack.shapes()[k]);
    // Half a spacing, 0.25 in., comes before the base shape, and the factor 2 applies to that as
    // well. Horizontally, copy 1 starts at 2 * (1 * 1.5 + 0.25) = 3.5 in.
    const double start = 2 * (k * (length + 0.5) + 0.25);
    // The scattering lies across the axis, so it keeps its 0.25 in. when the length doubles.
    const double across = k % 2 == 1 ? 0.25 : 0;  // odd copies shifted by the scattering
    if (vertical) {
      EXPECT_NEAR(box.bottom, start, kTolerance) << k;
      EXPECT_NEAR(box.height, 2 * length, kTolerance) << k;
      EXPECT_NEAR(box.left, across, kTolerance) << k;
      EXPECT_NEAR(box.width, 1, kTolerance) << k;
    } else {
      EXPECT_NEAR(box.left, start, kTolerance) << k;
      EXPECT_NEAR(box.width, 2 * length, kTolerance) << k;
      EXPECT_NEAR(box.bottom, across, kTolerance) << k;
      EXPECT_NEAR(box.height, 0.5, kTolerance) << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Axes, FixedStackResizeTest, ::testing::Bool());

// Variable count: four shapes 1 x 0.5 in., spacing 0.25 in., scattering 0.125 in.
struct ShowCase {
  // A pitch is 1.25 in. for the horizontal stack and 0.75 in. for the vertical one, so one case
  // serves both axes.
  double pitches;       // the group's length in pitches
  int shown;            // base shape included
  double coverPitches;  // the cover's length without its 1 pt margin; 0 for none
  bool coverShifted;    // by the scattering, when the last started shape is an odd copy
};

void PrintTo(const ShowCase& c, std::ostream* out) {
  *out << c.pitches << " pitches";
}

class VariableStackResizeTest : public StackTest,
                                public ::testing::WithParamInterface<std::tuple<bool, ShowCase>> {};

TEST_P(VariableStackResizeTest, ShowsTheCopiesThatFitAndCoversTheRest) {
  const auto [vertical, c] = GetParam();
  const Stack stack = buildFrom(
      drawSource(), {.vertical = vertical, .spacing = "0.25 in.", .scattering = "0.125 in."});
  ASSERT_TRUE(stack.group);
  const double length = vertical ? 0.5 : 1;
  const double pitch = length + 0.25;
  // The size across the axis is kept at its built value, because the shapes' length and spacing
  // are derived from it and would change with it.
  if (vertical)
    stack.group->ResizeAsUser(1, c.pitches * pitch);
  else
    stack.group->ResizeAsUser(c.pitches * pitch, 0.5);
  // The anchor is measured after the resize, since hidden shapes are compared with where it stands
  // now.
  const testing::Box anchor = BoxOf(stack.anchor);
  for (int k = 0; k < 4; ++k) {
    const testing::Box box = BoxOf(stack.shapes()[k]);
    if (k < c.shown) {
      // Shown shapes keep their full length and their place, even when the last one sticks out
      // past the end of the group.
      EXPECT_NEAR(vertical ? box.bottom : box.left, k * pitch + 0.125, kTolerance) << k;
      EXPECT_NEAR(vertical ? box.height : box.width, length, kTolerance) << k;
    } else {
      // A shape that has not begun shrinks to a speck of 0.001 in. and is parked on the anchor's
      // pin.
      EXPECT_NEAR(box.width, 0.001, kTolerance) << k;
      EXPECT_NEAR(box.height, 0.001, kTolerance) << k;
      EXPECT_NEAR(ValueOf(stack.shapes()[k], "PinX"), ValueOf(stack.anchor, "PinX"), kTolerance);
      EXPECT_NEAR(ValueOf(stack.shapes()[k], "PinY"), ValueOf(stack.anchor, "PinY"), kTolerance);
    }
  }
  const testing::Box cover = BoxOf(stack.cover);
  const double groupLength = c.pitches * pitch;
  // The cover hides the part of the last shape that lies outside the group. At 2.5 horizontal
  // pitches the group ends at 3.125 in. and the third pitch at 3.75 in., so the cover is 0.625 in.
  // plus one point long. When nothing sticks out, the margin is dropped too.
  const double coverLength = c.coverPitches == 0 ? 0 : c.coverPitches * pitch + kPoint;
  const double middle = (vertical ? cover.left + cover.width / 2 : cover.bottom + cover.height / 2);
  EXPECT_NEAR(vertical ? cover.bottom : cover.left, groupLength, kTolerance);
  EXPECT_NEAR(vertical ? cover.height : cover.width, coverLength, kTolerance);
  EXPECT_NEAR(vertical ? cover.width : cover.height, (vertical ? 1 : 0.5) + 3 * kPoint, kTolerance);
  // The cover follows the shape it hides. At 1.5 pitches that is copy 1, an odd one, so in the
  // horizontal stack its middle lies at 0.25 + 0.125 = 0.375 in.
  EXPECT_NEAR(middle, (vertical ? 0.5 : 0.25) + (c.coverShifted ? 0.125 : 0), kTolerance);
  if (vertical) {
    // The anchor stands two points above the group's end but goes no higher than the end of the
    // last shape. At 4.5 pitches it stays at 4 * 0.75 = 3 in. plus the two points.
    const double anchorY = std::min(groupLength, 4 * pitch) + 2 * kPoint;
    EXPECT_NEAR(anchor.bottom + anchor.height / 2, anchorY, kTolerance);
  }
}

// The lengths cover an even and an odd last shape cut in half, an end exactly on a pitch, where no
// fourth shape begins, and a group longer than its four shapes, where nothing is left to cover.
INSTANTIATE_TEST_SUITE_P(
    Lengths, VariableStackResizeTest,
    ::testing::Combine(::testing::Bool(),
                       ::testing::Values(ShowCase{2.5, 3, 0.5, false}, ShowCase{1.5, 2, 0.5, true},
                                         ShowCase{3, 3, 0, false}, ShowCase{4.5, 4, 0, false})));

TEST_F(StackTest, EditingThePropertiesRelaysAndRecoloursTheStack) {
  const Stack stack = buildFrom(drawSource(), {.spacing = "0.25 in."});
  ASSERT_TRUE(stack.group);
  SetFormula(stack.group, "Prop.Spacing", "0.5 in.");
  // Copy 1 now starts one new pitch of 1 + 0.5 in. along, plus half of the new spacing.
  EXPECT_NEAR(BoxOf(stack.copies[0]).left, 1.5 + 0.25, kTolerance);
  SetFormula(stack.group, "Prop.Back_Color", "\"Red\"");
  // Red is found at place 2 of the colour list, and the cover and the anchor take their fill from
  // that number.
  EXPECT_EQ(ValueOf(stack.group, "Scratch.C1"), 2);
  EXPECT_EQ(ValueOf(stack.cover, "FillForegnd"), 2);
  EXPECT_EQ(ValueOf(stack.anchor, "FillForegnd"), 2);
}

TEST_F(StackTest, GroupSizeAndSizePropertyFollowEachOther) {
  const Stack stack = buildFrom(drawSource(), {.spacing = "0.25 in."});
  ASSERT_TRUE(stack.group);
  // Resizing by hand changes the group's cell; the property and the base shape are expected to
  // follow.
  stack.group->ResizeAsUser(ValueOf(stack.group, "Width"), 0.75);
  EXPECT_NEAR(ValueOf(stack.group, "Prop.Height"), 0.75, kTolerance);
  EXPECT_NEAR(ValueOf(stack.base, "Height"), 0.75, kTolerance);
  // Now the property is edited and the group must follow. A shape is twice as wide as it is high,
  // so at 1 in. high the base shape becomes 2 in. wide.
  SetFormula(stack.group, "Prop.Height", "1 in.");
  EXPECT_NEAR(ValueOf(stack.group, "Height"), 1, kTolerance);
  EXPECT_NEAR(ValueOf(stack.base, "Width"), 2, kTolerance);
}

class DecimalCommaStackTest : public StackTest {
 protected:
  // With a comma as decimal sign the list separator has to be the semicolon, or the two could not
  // be told apart in a formula.
  DecimalCommaStackTest() : StackTest(formula::Locale{';', ','}) {}
};

TEST_F(DecimalCommaStackTest, BuildsFromSpacingsTypedWithADecimalComma) {
  const Stack stack = buildFrom(drawSource(), {.spacing = "0,2 in.", .scattering = "0,1 in."});
  ASSERT_TRUE(stack.group);
  // Four pitches of 1 + 0.2 in. The fraction typed after the comma has to survive for this to
  // hold.
  EXPECT_NEAR(ValueOf(stack.group, "Width"), 4.8, kTolerance);
  // Copy 1 is odd, so it is raised by the scattering of 0.1 in.
  EXPECT_NEAR(BoxOf(stack.copies[0]).bottom, 0.1, kTolerance);
  EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace dvn::stackwell
