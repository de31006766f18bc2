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
  int tiles;       // whole 2 in. tiles shown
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
      if (box.width > 0.001) tiles.push_back(box);
    }
    const bool vertical = GetParam().vertical;
    std::sort(tiles.begin(), tiles.end(), [vertical](const Box& a, const Box& b) {
      return vertical ? a.bottom < b.bottom : a.left < b.left;
    });
    return tiles;
  }
};

// The sample's pieces: ends 0.5 in. long, a middle of 2 in., all 1 in. across. The tile count
// follows the group's length between the ends and their spacings, up to the copies made (10).
TEST_P(TiledMiddleTest, ShowsTheWholeTilesThatFitAndPlacesThem) {
  const TileCase& c = GetParam();
  const ExtendKind kind{.threePieces = true, .vertical = c.vertical};
  const Pieces pieces = drawPieces(kind);
  choose(kind, pieces, c.offset, c.offset);
  state.ExtendMiddle = c.spaced ? 2 : 1;
  ASSERT_TRUE(buildExtendable());
  const api::ShapePtr group = TopShape(page);
  if (c.vertical)
    group->ResizeAsUser(1, c.length);
  else
    group->ResizeAsUser(c.length, 1);
  const std::vector<Box> tiles = shownTiles(group, pieces);
  ASSERT_EQ(static_cast<int>(tiles.size()), c.tiles);
  const double spacing = c.offset == "0 in." ? 0 : 0.25;
  const double room = c.length - 1 - 2 * spacing;
  const double gap = c.spaced ? (room - 2 * c.tiles) / (c.tiles + 1) : 0;
  for (int i = 0; i < c.tiles; ++i) {
    const Box& box = tiles[i];
    EXPECT_NEAR(c.vertical ? box.height : box.width, 2, kTolerance);
    EXPECT_NEAR(c.vertical ? box.width : box.height, 1, kTolerance);
    EXPECT_NEAR(c.vertical ? box.bottom : box.left, 0.5 + spacing + gap + i * (2 + gap),
                kTolerance);
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, TiledMiddleTest,
                         ::testing::Values(TileCase{false, false, 3, "0 in.", 1},
                                           TileCase{false, false, 4.9, "0 in.", 1},
                                           TileCase{false, false, 5, "0 in.", 2},
                                           TileCase{false, false, 7.5, "0 in.", 3},
                                           TileCase{false, false, 2.5, "0 in.", 0},
                                           TileCase{false, false, 30, "0 in.", 10},
                                           TileCase{false, false, 5.5, "0.25 in.", 2},
                                           TileCase{false, false, 5.4, "0.25 in.", 1},
                                           TileCase{false, true, 7.5, "0 in.", 3},
                                           TileCase{true, false, 7.5, "0 in.", 3},
                                           TileCase{true, true, 9.8, "0.25 in.", 4}));

}  // namespace
}  // namespace dvn::stackwell
