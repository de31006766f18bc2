/*
 * Checks the lookup of prepared formulas by text and hash, where the caller supplies the hash and
 * the cache hands back the shared object that was inserted. Thousands of entries make it grow, a
 * fixed hash forces collisions, and clearing must drop the cache's references.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/formula/FormulaCache.h"

namespace dvn::formula::test {
namespace {

FormulaCache::Formula formulaOf(const std::string& text) {
  auto formula = std::make_shared<PreparedFormula>();
  formula->text = text;
  return formula;
}

TEST(FormulaCacheTest, FindsEveryTextAddedAsItGrowsAndNothingElse) {
  FormulaCache cache;
  EXPECT_EQ(cache.find("A", FormulaCache::hashOf("A")), nullptr);
  std::vector<FormulaCache::Formula> added;
  for (int i = 0; i < 5000; ++i) {
    const std::string text = "Sheet." + std::to_string(i) + "!Width*2";
    added.push_back(formulaOf(text));
    cache.insert(FormulaCache::hashOf(text), added.back());
  }
  cache.insert(7, formulaOf("seven"));  // texts whose hashes meet are told apart by their text
  cache.insert(7, formulaOf("also seven"));
  for (const FormulaCache::Formula& formula : added) {
    const FormulaCache::Formula* found =
        cache.find(formula->text, FormulaCache::hashOf(formula->text));
    ASSERT_NE(found, nullptr) << formula->text;
    // Compares pointers, so a different object with equal text would not pass.
    EXPECT_EQ(*found, formula);
  }
  ASSERT_NE(cache.find("also seven", 7), nullptr);
  EXPECT_EQ((*cache.find("also seven", 7))->text, "also seven");
  EXPECT_EQ((*cache.find("seven", 7))->text, "seven");
  // 5000 is the first index the loop did not add. The text eight, looked up next, shares hash 7
  // with two entries but matches neither.
  EXPECT_EQ(cache.find("Sheet.5000!Width*2", FormulaCache::hashOf("Sheet.5000!Width*2")), nullptr);
  EXPECT_EQ(cache.find("eight", 7), nullptr);

  cache.clear();
  EXPECT_EQ(cache.find(added[0]->text, FormulaCache::hashOf(added[0]->text)), nullptr);
  EXPECT_EQ(added[0].use_count(), 1);  // the cache let go
}

}  // namespace
}  // namespace dvn::formula::test
