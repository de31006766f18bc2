/*
 * Checks text width and wrapped height mostly through relations between results, so glyph widths
 * may change while the rules on adding, widest line and wrapping hold.
 */
#include <gtest/gtest.h>

#include "host/formula/TextMetrics.h"

namespace dvn::formula {
namespace {

constexpr double kLine = 1.2 * 10.0 / 72;  // one line of the 10 pt face

TEST(TextMetricsTest, WidthGrowsWithTheTextAndTakesTheWidestLine) {
  EXPECT_EQ(textWidth(""), 0);
  EXPECT_GT(textWidth("a"), 0);
  EXPECT_LT(textWidth("ii"), textWidth("MM"));
  EXPECT_DOUBLE_EQ(textWidth("ab"), textWidth("a") + textWidth("b"));
  EXPECT_DOUBLE_EQ(textWidth("short\nthe longest line\nmid"), textWidth("the longest line"));
  EXPECT_DOUBLE_EQ(textWidth("\xC3\xA9"), textWidth("\xE2\x82\xAC"));  // one character each
}

TEST(TextMetricsTest, HeightCountsWrappedLines) {
  EXPECT_EQ(textHeight("", 1), 0);
  EXPECT_DOUBLE_EQ(textHeight("one two three", 100), kLine);
  EXPECT_DOUBLE_EQ(textHeight("one\ntwo", 100), 2 * kLine);
  const double two = textWidth("one two");
  // Exactly enough room keeps "one two" together; 0.001 less breaks at both spaces and gives three
  // lines.
  EXPECT_DOUBLE_EQ(textHeight("one two three", two), 2 * kLine);
  EXPECT_DOUBLE_EQ(textHeight("one two three", two - 0.001), 3 * kLine);
  EXPECT_DOUBLE_EQ(textHeight("unbreakable", 0.01), kLine);  // a long word keeps one line
  // Zero width puts one word on each line, and a huge width must not upset the line count.
  EXPECT_DOUBLE_EQ(textHeight("a b", 0), 2 * kLine);
  EXPECT_DOUBLE_EQ(textHeight("a b", 1e300), kLine);
}

}  // namespace
}  // namespace dvn::formula
