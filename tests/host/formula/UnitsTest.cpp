/*
 * Checks the unit lookups and conversions behind formula values, with lengths held in inches and
 * angles in radians. Names go through findUnit and numeric codes through unitClassOf, toInternal
 * and fromInternal; the suffix test ties both routes together.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <numbers>

#include "host/formula/Units.h"

namespace dvn::formula {
namespace {

TEST(UnitsTest, UnitNamesIgnoreLetterCase) {
  ASSERT_TRUE(findUnit("IN"));
  EXPECT_EQ(findUnit("IN")->unit, Unit::Length);
  EXPECT_DOUBLE_EQ(findUnit("Pt")->toInternal, 1.0 / 72);
  EXPECT_EQ(findUnit("DEG")->unit, Unit::Angle);
  EXPECT_FALSE(findUnit("furlong"));
  EXPECT_FALSE(findUnit(""));
}

TEST(UnitsTest, InternalValuesInUnitsCodes) {
  EXPECT_DOUBLE_EQ(*fromInternal(1, Unit::Length, 70), 25.4);
  EXPECT_DOUBLE_EQ(*fromInternal(std::numbers::pi, Unit::Angle, 81), 180);
  EXPECT_DOUBLE_EQ(*fromInternal(2, Unit::None, 70), 50.8);  // a plain number is in inches
  EXPECT_DOUBLE_EQ(*fromInternal(3, Unit::Angle, 32), 3);
  EXPECT_DOUBLE_EQ(*fromInternal(3, Unit::Length, 252), 3);
  // A code of another class, or one that is not known, gives an empty optional.
  EXPECT_FALSE(fromInternal(1, Unit::Length, 81));
  EXPECT_FALSE(fromInternal(1, Unit::Length, 9999));
  EXPECT_DOUBLE_EQ(toInternal(25.4, 70), 1);
  EXPECT_DOUBLE_EQ(toInternal(180, 81), std::numbers::pi);
  // Exact equality, unlike the checks above that allow a few units of rounding: a result one bit
  // off fails here.
  EXPECT_EQ(toInternal(25.4, 70), 1);
  EXPECT_EQ(toInternal(2.54, 69), 1);
  EXPECT_EQ(*fromInternal(1, Unit::Length, 70), 25.4);
  EXPECT_EQ(*fromInternal(1, Unit::Length, 69), 2.54);
  EXPECT_EQ(*fromInternal(std::numbers::pi, Unit::Angle, 81), 180);
  EXPECT_EQ(unitClassOf(65), Unit::Length);
  EXPECT_EQ(unitClassOf(40), Unit::Date);
  EXPECT_EQ(unitClassOf(45), Unit::Duration);
  EXPECT_EQ(unitClassOf(111), Unit::Currency);
  EXPECT_EQ(unitClassOf(32), Unit::None);
}

TEST(UnitsTest, EverySuffixReadsBackInItsCode) {
  for (int code = 0; code < 300; ++code) {
    const std::string_view suffix = unitSuffix(code);
    // Codes without a suffix are skipped, so the scan needs no list of valid ones.
    if (suffix.empty()) continue;
    SCOPED_TRACE(code);
    const std::optional<UnitName> unit = findUnit(suffix);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->unit, unitClassOf(code));
    // The tolerance is relative, which holds small and large factors to the same precision.
    EXPECT_NEAR(unit->toInternal, toInternal(1, code), 1e-15 * toInternal(1, code));
  }
}

TEST(UnitsTest, ShortestNumberTextReadsBackExactly) {
  EXPECT_EQ(shortestNumberText(2), "2");
  EXPECT_EQ(shortestNumberText(0.1), "0.1");
  EXPECT_EQ(shortestNumberText(-0.5), "-0.5");
  // Exact equality after parsing shows that the text kept enough digits, even for 1/3, which has
  // no finite decimal form.
  for (double x : {1.0 / 3, 4.8, 1e-7, 123456789.125, 1e300}) {
    const std::string text = shortestNumberText(x);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, x) << text;
  }
}

}  // namespace
}  // namespace dvn::formula
