#pragma once

#include <optional>
#include <string_view>

#include "host/api/Constants.h"
#include "host/api/UnitsTable.h"

namespace dvn::format::detail {

// The class of a quantity; its internal unit is given per class.
using Kind = api::UnitClass;

// A conversion factor kept as the ratio of two exact numbers, so that a conversion multiplies
// and divides rather than using a rounded reciprocal: 5 in are 5 * 1 / 12 ft, not 5 * (1/12).
struct UnitFactor {
  double numerator;
  double denominator = 1;
};

inline double operator*(double x, UnitFactor f) {
  return x * f.numerator / f.denominator;
}

inline double operator/(double x, UnitFactor f) {
  return x * f.denominator / f.numerator;
}

// A units code of the automation model (65 inches, 81 degrees, 40 date, ...), from its table.
struct UnitCode {
  int code;
  Kind kind;
  UnitFactor perInternal;   // how many of this unit make one internal unit
  std::string_view suffix;  // written after a number formatted with "u"; empty for none
};

inline constexpr int kNoUnits = api::units::Number;
inline constexpr int kDefaultUnits = api::units::Default;
inline constexpr int kDateCode = api::units::Date;
inline constexpr int kCurrencyCode = api::units::Currency;
inline constexpr int kFeetAndInches = api::units::FeetAndInches;
inline constexpr int kDegMinSec = api::units::DegMinSec;

// nullopt for a code the host does not know. 32 and 252 are known, of kind None.
std::optional<UnitCode> findUnitCode(int code);

// The units code a unit name written after a number stands for ("cm" 69, "in." 65, "deg" 81,
// "eh" 45, ...); letter case ignored.
std::optional<int> codeOfUnitName(std::string_view name);

}  // namespace dvn::format::detail
