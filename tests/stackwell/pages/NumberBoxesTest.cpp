/*
 * Checks the functions that turn the text of the number boxes into values and settings. Two ways
 * of reading are set apart: LocaleNumber takes the whole text in the user's notation or refuses
 * it, while LeadingNumber takes what it can from the start and gives 0 when there is nothing.
 */
#include "stackwell/pages/NumberBoxes.h"

#include <gtest/gtest.h>

namespace dvn::stackwell {
namespace {

struct NumberCase {
  const char* text;
  const char* decimal;
  // Holds nothing when the text has to be refused.
  std::optional<double> value;
};

TEST(NumberBoxes, LocaleNumberReadsTheWholeTextInTheUsersNotation) {
  // The sign that isn't the decimal one groups thousands and needs exactly three digits after it:
  // with a point as decimal, "1,000" is 1000, but "1,5" and "1,0000" are refused.
  const NumberCase cases[] = {
      {"0.5", ".", 0.5},
      {" 12 ", ".", 12},
      {"-5", ".", -5},
      {"+3", ".", 3},
      {".5", ".", 0.5},
      {"1.", ".", 1},
      {"1,000", ".", 1000},
      {"2e3", ".", 2000},
      {"0,5", ",", 0.5},
      {"1.000,5", ",", 1000.5},
      {"0.5", ",", std::nullopt},
      {"", ".", std::nullopt},
      {"-", ".", std::nullopt},
      {"5 mm", ".", std::nullopt},
      {"0.5 in.", ".", std::nullopt},
      {"1.2.3", ".", std::nullopt},
      {"abc", ".", std::nullopt},
      {",5", ".", std::nullopt},
      {"1,5", ".", std::nullopt},
      {"1,0000", ".", std::nullopt},
      {"2e", ".", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " with " + c.decimal);
    EXPECT_EQ(LocaleNumber(QString::fromUtf8(c.text), QString::fromUtf8(c.decimal)), c.value);
  }
}

TEST(NumberBoxes, LeadingNumberReadsThePrefixWithAPointWhateverTheLocale) {
  // Blanks are skipped even between digits, so " 1 000" gives 1000. An e counts only with digits
  // after it: "1e3 ft" is 1000 but "5em" is 5.
  const std::pair<const char*, double> cases[] = {
      {"999.9", 999.9}, {"1000 mm", 1000}, {"1,5", 1},    {" 1 000", 1000},
      {"-5000", -5000}, {"abc", 0},        {"", 0},       {"0.25 in.", 0.25},
      {"1e3 ft", 1000}, {"5em", 5},        {".5.5", 0.5}, {"+7x", 7},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromUtf8(text)), value);
  }
}

TEST(NumberBoxes, SpacingLimitIsOnTheLeadingNumberOnly) {
  EXPECT_FALSE(SpacingTooLarge("999.9"));
  EXPECT_FALSE(SpacingTooLarge("999 ft"));
  EXPECT_FALSE(SpacingTooLarge("-5000"));
  // The limit itself is already too large, while no negative number is, not even -5000.
  EXPECT_TRUE(SpacingTooLarge("1000"));
  EXPECT_TRUE(SpacingTooLarge("1000 mm"));
  EXPECT_TRUE(SpacingTooLarge("1000.5"));
}

TEST(NumberBoxes, RoundingTakesHalvesToTheEvenNeighbour) {
  // Ordinary rounding would take 0.5 to 1 and 2.5 to 3; here both go to the even neighbour, 0 and
  // 2.
  const std::pair<double, double> cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {-3.5, -4}, {2.4, 2}, {2.6, 3}, {-0.4, 0},
  };
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

TEST(NumberBoxes, LengthSettingAddsInchesToAPlainNumberOnly) {
  EXPECT_EQ(LengthSetting("0.5", "."), "0.5 in.");
  EXPECT_EQ(LengthSetting("2", "."), "2 in.");
  EXPECT_EQ(LengthSetting("0,5", ","), "0,5 in.");
  EXPECT_EQ(LengthSetting("5 mm", "."), "5 mm");
  EXPECT_EQ(LengthSetting("abc", "."), "abc");
  // Text that already has its unit is no plain number, so applying the setting again doesn't add a
  // second one.
  EXPECT_EQ(LengthSetting("0.5 in.", "."), "0.5 in.");
  EXPECT_EQ(LengthSetting("", "."), "");
}

TEST(NumberBoxes, ShapeCountRefusesOnlyNonNumbersAndCountsAbove50) {
  // The value is rounded before it is compared with 50: 50.5 becomes 50 and passes, 50.6 becomes
  // 51 and is refused. Zero and -5 pass, but -1e9 doesn't fit the 16-bit result.
  const std::pair<const char*, std::optional<std::int16_t>> cases[] = {
      {"50", 50},
      {"4", 4},
      {"0", 0},
      {"-5", -5},
      {".5", 0},
      {"1.", 1},
      {"50.4", 50},
      {"50.5", 50},
      {"51", std::nullopt},
      {"50.6", std::nullopt},
      {"", std::nullopt},
      {"x", std::nullopt},
      {"-1e9", std::nullopt},
  };
  for (const auto& [text, count] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ShapeCount(QString::fromUtf8(text), "."), count);
  }
}

}  // namespace
}  // namespace dvn::stackwell
