/*
 * Checks an index from names to ids that ignores letter case, first by hand and then against a
 * std::map keyed by nameKey. Zero is the answer for a name that isn't there, so the ids used here
 * start at 1.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "host/model/NameIndex.h"
#include "host/model/NameText.h"

namespace dvn::model::detail {
namespace {

TEST(NameIndexTest, NamesAreFoundInAnyLetterCaseAndTakenOnce) {
  NameIndex index;
  EXPECT_EQ(index.find("Sheet.1"), 0);
  EXPECT_TRUE(index.insert("Sheet.1", 1));
  // A taken name is refused and keeps its id, here 1; assign below overwrites it.
  EXPECT_FALSE(index.insert("SHEET.1", 2));
  EXPECT_EQ(index.find("sheet.1"), 1);
  index.assign("sheet.1", 3);
  EXPECT_EQ(index.find("Sheet.1"), 3);
  index.erase("SHEET.1");
  EXPECT_EQ(index.find("Sheet.1"), 0);
  EXPECT_EQ(index.size(), 0u);
  // Erasing an absent name changes nothing and must not take the size below zero.
  index.erase("Sheet.1");
  EXPECT_EQ(index.size(), 0u);
}

// Many inserts and erases, so that names share probe runs and erasing moves entries back:
// the index must answer as a plain map of lower-case names does.
TEST(NameIndexTest, AgreesWithAMapThroughRandomEdits) {
  NameIndex index;
  std::map<std::string, int> expected;
  // The fixed seed repeats the same edits from run to run.
  std::mt19937 random(7);
  const auto nameOf = [&](int n) {
    std::string name = "Shape " + std::to_string(n);
    if (random() % 2) name[0] = 's';
    return name;
  };
  // With 50000 edits over 2000 names, many hit a name already present. About half are inserts, a
  // quarter assigns and a quarter erases.
  for (int step = 1; step <= 50000; ++step) {
    const std::string name = nameOf(static_cast<int>(random() % 2000));
    const int id = step;
    switch (random() % 4) {
      case 0:
      case 1:
        EXPECT_EQ(index.insert(name, id), expected.emplace(nameKey(name), id).second);
        break;
      case 2:
        index.assign(name, id);
        expected[nameKey(name)] = id;
        break;
      default:
        index.erase(name);
        expected.erase(nameKey(name));
    }
    if (step % 5000 == 0) {
      ASSERT_EQ(index.size(), expected.size());
      for (int n = 0; n < 2000; ++n) {
        const std::string probe = nameOf(n);
        const auto found = expected.find(nameKey(probe));
        ASSERT_EQ(index.find(probe), found == expected.end() ? 0 : found->second) << probe;
      }
    }
  }
}

}  // namespace
}  // namespace dvn::model::detail
