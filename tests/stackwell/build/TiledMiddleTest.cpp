#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/api/Shape.h"
#include "stackwell/build/TiledMiddle.h"
#include "tests/stackwell/build/ExtendFixture.h"

namespace dvn::stackwell {
namespace {

using testing::Box;
using testing::BoxOf;
using testing::ExtendKind;
using testing::ExtendTest;
using testing::MembersOf;
using testing::Pieces;
using testing::TopShape;

constexpr double kTolerance = 1e-6;

struct TileCase {
  bool vertical;
  bool spaced;
  double length;   // the group's length after the resize
  QString offset;  // each end's spacing to the middle
  int tiles;       // tiles shown
  double tile;     // the length of each
};

void PrintTo(const TileCase& c, std::ostream* out) {
  *out << (c.vertical ? "vertical " : "horizontal ") << (c.spaced ? "spaced " : "tiled ")
       << c.length << " in., spacing " << c.offset.toStdString();
}

class TiledMiddleTest : public ExtendTest, public ::testing::WithParamInterface<TileCase> {
 protected:
  // The shown tiles' boxes in the group, first along the axis first.
  std::vector<Box> shownTiles(const api::ShapePtr& group, const Pieces& pieces) {
    std::vector<Box> tiles;
    for (const api::ShapePtr& member : MembersOf(group)) {
      if (member->Key() == pieces.firstEnd->Key() || member->Key() == pieces.secondEnd->Key())
        continue;
      const Box box = BoxOf(member);
      if (box.width > 0.001 && box.height > 0.001) tiles.push_back(box);
    }
    const bool vertical = GetParam().vertical;
    std::sort(tiles.begin(), tiles.end(), [vertical](const Box& a, const Box& b) {
      return vertical ? a.bottom < b.bottom : a.left < b.left;
    });
    return tiles;
  }
};

// The sample's pieces: ends 0.5 in. long, a middle of 2 in., all 1 in. across; built 3 in.
// long, so with 10 copies. Whatever the length, the tiles cover the room between the ends and
// their spacings: packed from the start with less than a tile left over, or spread with equal
// gaps smaller than a tile; one squeezed tile when not even one fits; past the copies, the
// copies share the room.
TEST_P(TiledMiddleTest, CoversTheRoomBetweenTheEndsAtAnyLength) {
  const TileCase& c = GetParam();
  const ExtendKind kind{.threePieces = true, .vertical = c.vertical};
  const Pieces pieces = drawPieces(kind);
  choose(kind, pieces, c.offset, c.offset);
  state.ExtendMiddle = c.spaced ? 2 : 1;
  ASSERT_TRUE(buildExtendable());
  const api::ShapePtr group = TopShape(page);
  EXPECT_EQ(MembersOf(group).size(), 12u);
  if (c.vertical)
    group->ResizeAsUser(1, c.length);
  else
    group->ResizeAsUser(c.length, 1);
  const std::vector<Box> tiles = shownTiles(group, pieces);
  ASSERT_EQ(static_cast<int>(tiles.size()), c.tiles);
  const double spacing = c.offset == "0 in." ? 0 : 0.25;
  const double room = c.length - 1 - 2 * spacing;
  const double gap = c.spaced ? (room - c.tiles * c.tile) / (c.tiles + 1) : 0;
  EXPECT_LT(room - c.tiles * c.tile - (c.tiles + 1) * gap, 2);
  EXPECT_LT(gap, 2);
  for (int i = 0; i < c.tiles; ++i) {
    const Box& box = tiles[i];
    EXPECT_NEAR(c.vertical ? box.height : box.width, c.tile, kTolerance);
    EXPECT_NEAR(c.vertical ? box.width : box.height, 1, kTolerance);
    EXPECT_NEAR(c.vertical ? box.bottom : box.left, 0.5 + spacing + gap + i * (c.tile + gap),
                kTolerance);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, TiledMiddleTest,
    ::testing::Values(
        TileCase{false, false, 3, "0 in.", 1, 2}, TileCase{false, false, 4.9, "0 in.", 1, 2},
        TileCase{false, false, 5, "0 in.", 2, 2}, TileCase{false, false, 7.5, "0 in.", 3, 2},
        TileCase{false, false, 2.5, "0 in.", 1, 1.5}, TileCase{false, false, 1.2, "0 in.", 1, 0.2},
        TileCase{false, false, 0.9, "0 in.", 0, 0}, TileCase{false, false, 22.9, "0 in.", 10, 2},
        TileCase{false, false, 30, "0 in.", 10, 2.9}, TileCase{false, false, 201, "0 in.", 10, 20},
        TileCase{false, false, 5.5, "0.25 in.", 2, 2},
        TileCase{false, false, 5.4, "0.25 in.", 1, 2}, TileCase{false, true, 7.5, "0 in.", 3, 2},
        TileCase{false, true, 2.5, "0 in.", 1, 1.5}, TileCase{false, true, 101, "0 in.", 10, 10},
        TileCase{true, false, 7.5, "0 in.", 3, 2}, TileCase{true, false, 61, "0 in.", 10, 6},
        TileCase{true, true, 9.8, "0.25 in.", 4, 2},
        TileCase{true, true, 41.5, "0.25 in.", 10, 4}));

}  // namespace
}  // namespace dvn::stackwell
