/*
 * Reduces an extendable shape to plain boxes, so that two shapes can be compared by how they look
 * instead of by their formulas. SeenOf takes the picture, and ExpectSameShape compares two of them
 * within 1e-5.
 */
#include "tests/stackwell/build/SeenShape.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/api/Shape.h"

namespace dvn::stackwell::testing {
namespace {

constexpr double kTolerance = 1e-5;

}  // namespace

bool Visible(const Box& box) {
  // A box no larger than 0.001 in either direction counts as hidden.
  return box.width > 0.001 && box.height > 0.001;
}

Seen SeenOf(const api::ShapePtr& group, const Pieces& pieces, bool vertical) {
  Seen seen{ValueOf(group, "Width"), ValueOf(group, "Height"), BoxOf(pieces.firstEnd), {}, {}};
  // Without a second end its box stays all zero, so two such shapes still compare equal.
  if (pieces.secondEnd) seen.secondEnd = BoxOf(pieces.secondEnd);
  for (const api::ShapePtr& member : MembersOf(group)) {
    if (member->Key() == pieces.firstEnd->Key()) continue;
    if (pieces.secondEnd && member->Key() == pieces.secondEnd->Key()) continue;
    if (Visible(BoxOf(member))) seen.tiles.push_back(BoxOf(member));
  }
  // Sorting along the axis makes the comparison independent of the stacking order.
  std::sort(seen.tiles.begin(), seen.tiles.end(), [vertical](const Box& a, const Box& b) {
    return vertical ? a.bottom < b.bottom : a.left < b.left;
  });
  return seen;
}

void ExpectSameBox(const Box& actual, const Box& expected, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(actual.left, expected.left, kTolerance);
  EXPECT_NEAR(actual.bottom, expected.bottom, kTolerance);
  EXPECT_NEAR(actual.width, expected.width, kTolerance);
  EXPECT_NEAR(actual.height, expected.height, kTolerance);
}

void ExpectSameShape(const Seen& actual, const Seen& expected) {
  EXPECT_NEAR(actual.width, expected.width, kTolerance);
  EXPECT_NEAR(actual.height, expected.height, kTolerance);
  ExpectSameBox(actual.firstEnd, expected.firstEnd, "first end");
  ExpectSameBox(actual.secondEnd, expected.secondEnd, "second end");
  // This one must stop the function, because the loop indexes both lists by the size of the first.
  ASSERT_EQ(actual.tiles.size(), expected.tiles.size());
  for (std::size_t i = 0; i < actual.tiles.size(); ++i)
    ExpectSameBox(actual.tiles[i], expected.tiles[i], "middle " + std::to_string(i + 1));
}

}  // namespace dvn::stackwell::testing
