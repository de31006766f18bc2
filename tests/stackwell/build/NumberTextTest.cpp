/*
 * Pins the exact text that NumberText gives a double and SingleNumberText gives a float. Each case
 * pairs a value with its whole expected string, so a changed space, digit or exponent fails the
 * comparison.
 */
#include <gtest/gtest.h>

#include <limits>

#include "stackwell/build/NumberText.h"

namespace dvn::stackwell {
namespace {

struct DoubleCase {
  double value;
  const char* text;
};

class NumberTextTest : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(NumberTextTest, SpellsFifteenDigitsWithoutLeadingZero) {
  EXPECT_EQ(NumberText(GetParam().value).toStdString(), GetParam().text);
}

// The first character is the sign's place: a space for zero and positive values, a minus for
// negative ones, and negative zero takes the space. The sum 0.1 + 0.2 is stored as
// 0.30000000000000004; at fifteen digits its trailing zeros drop and .3 is left.
INSTANTIATE_TEST_SUITE_P(Doubles, NumberTextTest,
                         ::testing::Values(DoubleCase{0, " 0"}, DoubleCase{-0.0, " 0"},
                                           DoubleCase{0.25, " .25"}, DoubleCase{2, " 2"},
                                           DoubleCase{-0.5, "-.5"},
                                           DoubleCase{1.0 / 3, " .333333333333333"},
                                           DoubleCase{1 / 4.5, " .222222222222222"},
                                           DoubleCase{-12.75, "-12.75"},
                                           DoubleCase{0.1 + 0.2, " .3"},
                                           DoubleCase{123456789012345.0, " 123456789012345"},
                                           DoubleCase{0.001, " .001"}));

struct SingleCase {
  float value;
  const char* text;
};

class SingleNumberTextTest : public ::testing::TestWithParam<SingleCase> {};

TEST_P(SingleNumberTextTest, SpellsSevenDigits) {
  EXPECT_EQ(SingleNumberText(GetParam().value).toStdString(), GetParam().text);
}

// Seven digits hide the float's rounding error: 2.0f / 3.0f is stored as about 0.66666669 and must
// come out as .6666667.
INSTANTIATE_TEST_SUITE_P(Singles, SingleNumberTextTest,
                         ::testing::Values(SingleCase{2.0f / 3.0f, " .6666667"},
                                           SingleCase{1.0f / 3.0f, " .3333333"},
                                           SingleCase{2, " 2"}, SingleCase{1.5f, " 1.5"},
                                           SingleCase{0, " 0"}, SingleCase{-0.25f, "-.25"},
                                           SingleCase{1234.567f, " 1234.567"}));

// Tiny and huge values fall back to exponent form, which the formulas' number syntax reads.
TEST(NumberTextTest, ExtremeMagnitudesKeepTheirDigits) {
  EXPECT_EQ(NumberText(1e-7).toStdString(), " 1e-07");
  EXPECT_EQ(NumberText(-2.5e20).toStdString(), "-2.5e+20");
  // The largest float is about 3.4028235e38, cut to seven digits here; the sign's space stays in
  // exponent form too.
  EXPECT_EQ(SingleNumberText(std::numeric_limits<float>::max()).toStdString(), " 3.402823e+38");
}

}  // namespace
}  // namespace dvn::stackwell
