#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "host/formula/CellLists.h"

namespace dvn::formula::test {
namespace {

void expectSame(const CellLists& lists, const std::vector<std::vector<CellId>>& expected) {
  for (CellId list = 0; list < expected.size(); ++list) {
    const std::span<const CellId> got = lists[list];
    ASSERT_EQ(std::vector<CellId>(got.begin(), got.end()), expected[list]) << "list " << list;
  }
}

// Lists that grow, shrink, lose cells and are replaced, against plain vectors doing the same,
// compared all along: lists move with their cells many times on the way.
TEST(CellListsTest, EveryListKeepsItsCellsAsItGrowsAndMoves) {
  constexpr CellId kLists = 300;
  CellLists lists;
  lists.add(kLists);
  std::vector<std::vector<CellId>> expected(kLists);
  std::mt19937 random(7);
  for (int step = 0; step < 200000; ++step) {
    if (step % 5000 == 0) expectSame(lists, expected);
    const CellId list = random() % kLists;
    std::vector<CellId>& mine = expected[list];
    const unsigned what = random() % 16;  // mostly growing, so that lists move with their cells
    if (what < 10) {
      const CellId cell = random() % 1000;
      lists.append(list, cell);
      mine.push_back(cell);
      continue;
    }
    switch (what) {
      case 10:
      case 11:
      case 12:
      case 13:
        if (!mine.empty()) {
          const CellId cell = mine[random() % mine.size()];
          lists.erase(list, cell);
          *std::find(mine.begin(), mine.end(), cell) = mine.back();
          mine.pop_back();
        }
        break;
      default: {
        std::vector<CellId> cells(random() % 40);
        for (CellId& cell : cells) cell = random() % 1000;
        lists.assign(list, cells);
        mine = cells;
        break;
      }
    }
  }
  expectSame(lists, expected);
  lists.clear(3);
  EXPECT_TRUE(lists[3].empty());
  lists.erase(4, 5000);  // not there: nothing changes
  EXPECT_EQ(lists[4].size(), expected[4].size());
}

}  // namespace
}  // namespace dvn::formula::test
