#include "host/api/UnitsTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "host/api/Constants.h"
#include "host/format/FormatResult.h"
#include "host/formula/Units.h"

// The formulas and the formats read the one table of units codes: a value written in a code
// reads back in the same unit on both sides.
namespace dvn::api::units {
namespace {

constexpr double kValue = 3;

TEST(UnitsTableTest, EveryCodeMeansTheSameToFormulasAndFormats) {
  for (const CodeEntry& entry : AllCodes()) {
    SCOPED_TRACE(entry.code);
    const double internal = formula::toInternal(kValue, entry.code);
    EXPECT_EQ(formula::unitClassOf(entry.code), entry.unitClass);
    EXPECT_DOUBLE_EQ(*formula::fromInternal(internal, entry.unitClass, entry.code), kValue);

    // The name a formula is given for the code reads back as the same unit.
    EXPECT_EQ(formula::unitSuffix(entry.code), entry.name);
    if (!entry.name.empty()) {
      const auto unit = formula::findUnit(entry.name);
      ASSERT_TRUE(unit.has_value());
      EXPECT_EQ(unit->unit, entry.unitClass);
      EXPECT_DOUBLE_EQ(unit->internal(kValue), internal);
    }

    // A format shows the code's suffix, and converts as the formulas do.
    if (!entry.display.empty()) {
      EXPECT_EQ(format::FormatResult("3", entry.code, entry.code, "0 u"),
                "3 " + std::string(entry.display));
    }
    if (entry.unitClass == UnitClass::Length || entry.unitClass == UnitClass::Angle) {
      const int internalCode = entry.unitClass == UnitClass::Length ? Inches : Radians;
      const auto shown = format::FormatResult("3", entry.code, internalCode, "0.000000");
      ASSERT_TRUE(shown.has_value());
      EXPECT_NEAR(std::stod(*shown), internal, 1e-6 * std::max(1.0, internal));
    }
  }
}

TEST(UnitsTableTest, FeetAndInchesIsALengthInInchesShownInParts) {
  EXPECT_DOUBLE_EQ(formula::toInternal(30, FeetAndInches), 30);
  EXPECT_EQ(format::FormatResult("30", FeetAndInches, FeetAndInches, "0 u"), "2 ft. 6 in.");
  EXPECT_EQ(FindCode(12345), nullptr);
}

}  // namespace
}  // namespace dvn::api::units
