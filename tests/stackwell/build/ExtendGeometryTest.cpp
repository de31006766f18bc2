/*
 * Checks where the pieces of a built shape lie after the group is resized or its properties are
 * edited, as numbers and not as formula text. The parameterised test runs four kinds of shape
 * through four sizes and works out the expected layout itself from the sample's dimensions and
 * spacings. Start, Length and Across turn a box into measures along and across the stretch
 * direction, so one set of expectations serves both directions.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cmath>

#include "host/api/Application.h"
#include "host/api/Shape.h"
#include "tests/stackwell/build/ExtendFixture.h"

namespace dvn::stackwell {
namespace {

using testing::Box;
using testing::BoxOf;
using testing::ExtendKind;
using testing::ExtendTest;
using testing::Pieces;
using testing::SetFormula;
using testing::ValueOf;

constexpr double kTolerance = 1e-6;

// Lengths along the stretch direction and across it.
double Start(const Box& box, bool vertical) {
  return vertical ? box.bottom : box.left;
}
double Length(const Box& box, bool vertical) {
  return vertical ? box.height : box.width;
}
double Across(const Box& box, bool vertical) {
  return vertical ? box.width : box.height;
}

struct Resize {
  double length;
  double cross;
};

void PrintTo(const Resize& size, std::ostream* out) {
  *out << size.length << " x " << size.cross << " in.";
}

class ExtendResizeTest : public ExtendTest,
                         public ::testing::WithParamInterface<std::tuple<ExtendKind, Resize>> {
 protected:
  // The size is given along and across the stretch direction, so a vertical shape has the two
  // swapped into width and height.
  void resize(const api::ShapePtr& group, bool vertical, const Resize& size) {
    if (vertical)
      group->ResizeAsUser(size.cross, size.length);
    else
      group->ResizeAsUser(size.length, size.cross);
  }
};

// Spacings 0.25 and 0.125 in. given when the group was 1 in. across; they scale with it.
TEST_P(ExtendResizeTest, EndsKeepTheirProportionsAndTheStretchablePieceFillsTheRoom) {
  const auto [kind, size] = GetParam();
  const Pieces pieces = drawPieces(kind);
  choose(kind, pieces, "0.25 in.", "0.125 in.");
  ASSERT_TRUE(buildExtendable());
  EXPECT_TRUE(messages().empty());
  // After a build the progress must stand at its end, events must be on again and no override
  // cursor may remain.
  EXPECT_EQ(progress.maximum, 50);
  EXPECT_EQ(progress.value(), 50);
  EXPECT_TRUE(app->EventsEnabled());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  const api::ShapePtr group = testing::TopShape(page);
  ASSERT_TRUE(group->IsGroup());
  resize(group, kind.vertical, size);

  const bool v = kind.vertical;
  // The sample's ends are half as long as they are across, so at 2 in. across they are 1 in. long.
  const double endLength = 0.5 * size.cross;
  const Box first = BoxOf(pieces.firstEnd);
  EXPECT_NEAR(Start(first, v) + Length(first, v), size.length, kTolerance);
  EXPECT_NEAR(Length(first, v), endLength, kTolerance);
  EXPECT_NEAR(Across(first, v), size.cross, kTolerance);
  // The first end's spacing is the second text, except on two-piece vertical shapes.
  double start = 0, spacings = (kind.threePieces || !v ? 0.125 : 0.25) * size.cross;
  if (kind.threePieces) {
    const Box second = BoxOf(pieces.secondEnd);
    // Squeezed below both ends, the second end moves out so that they do not overlap.
    EXPECT_NEAR(Start(second, v), std::min(0.0, size.length - 2 * endLength), kTolerance);
    EXPECT_NEAR(Length(second, v), endLength, kTolerance);
    // The second end is at the left or the bottom. Left takes the first text, 0.25 in.; bottom
    // takes the second, 0.125 in.
    const double secondSpacing = (v ? 0.125 : 0.25) * size.cross;
    start = endLength + secondSpacing;
    spacings = 0.375 * size.cross;
  }
  // For three pieces at 6 x 2 in. this is 6 - 2 - 0.75 = 3.25 in.; at 0.5 x 1 in. it is 0.5 - 1 -
  // 0.375, below zero.
  const double room = size.length - endLength * (kind.threePieces ? 2 : 1) - spacings;
  const Box middle = BoxOf(pieces.stretchable);
  if (room > 0) {
    EXPECT_NEAR(Start(middle, v), start, kTolerance);
    EXPECT_NEAR(Length(middle, v), room, kTolerance);
    EXPECT_NEAR(Across(middle, v), size.cross, kTolerance);
  } else {
    // The length is the negative room times a millionth, so its sign can be negative and only its
    // size is checked. The cross size shrinks by the same factor.
    EXPECT_LT(std::abs(Length(middle, v)), 1e-5);
    EXPECT_NEAR(Across(middle, v), 0.000001 * size.cross, 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Variants, ExtendResizeTest,
    ::testing::Combine(::testing::Values(ExtendKind{false, false}, ExtendKind{false, true},
                                         ExtendKind{true, false}, ExtendKind{true, true}),
                       ::testing::Values(Resize{3, 1}, Resize{6, 1}, Resize{6, 2},
                                         Resize{0.5, 1})));

TEST_F(ExtendTest, ChangingTheLeftSpacingMovesTheMiddlePiece) {
  const ExtendKind kind{true, false};
  const Pieces pieces = drawPieces(kind);
  choose(kind, pieces, "0.25 in.", "0.125 in.");
  ASSERT_TRUE(buildExtendable());
  SetFormula(testing::TopShape(page), "Prop.Left_Spacing", "0.5 in.");
  const Box middle = BoxOf(pieces.stretchable);
  // The left end's 0.5 in. plus the new 0.5 in. spacing puts the piece at 1 in. The group stays 3
  // in. wide, so the piece gives up the difference and is 1.375 in. long.
  EXPECT_NEAR(middle.left, 1, kTolerance);
  EXPECT_NEAR(middle.width, 3 - 1 - 0.625, kTolerance);
}

TEST_F(ExtendTest, EditingTheSizePropertiesResizesTheGroup) {
  const ExtendKind kind{false, false};
  choose(kind, drawPieces(kind));
  ASSERT_TRUE(buildExtendable());
  const api::ShapePtr group = testing::TopShape(page);
  group->ResizeAsUser(4, 1.5);
  EXPECT_NEAR(ValueOf(group, "Prop.Width"), 4, kTolerance);
  EXPECT_NEAR(ValueOf(group, "Prop.Height"), 1.5, kTolerance);
  // The link works both ways: a resize updates the property, and editing the property sets the
  // group's width.
  SetFormula(group, "Prop.Width", "5 in.");
  EXPECT_NEAR(ValueOf(group, "Width"), 5, kTolerance);
}

}  // namespace
}  // namespace dvn::stackwell
