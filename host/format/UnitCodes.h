#pragma once

#include <optional>
#include <string_view>

namespace dvn::format::detail {

// The class of a quantity; its internal unit is given per class.
enum class Kind {
  None,
  Length,    // inches
  Angle,     // radians
  Duration,  // days
  Date,      // days since 30 December 1899
  Currency,  // amount
};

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

// A units code of the automation model (65 inches, 81 degrees, 40 date, ...).
struct UnitCode {
  int code;
  Kind kind;
  UnitFactor perInternal;   // how many of this unit make one internal unit
  std::string_view suffix;  // written after a number formatted with "u"; empty for none
};

inline constexpr int kNoUnits = 32;
inline constexpr int kDefaultUnits = 252;
inline constexpr int kDateCode = 40;
inline constexpr int kCurrencyCode = 111;
inline constexpr int kFeetAndInches = 67;
inline constexpr int kDegMinSec = 82;

// nullopt for a code the host does not know. 32 and 252 are known, of kind None.
std::optional<UnitCode> findUnitCode(int code);

// The units code a unit name written after a number stands for ("cm" 69, "in." 65, "deg" 81,
// "eh" 45, ...); letter case ignored.
std::optional<int> codeOfUnitName(std::string_view name);

}  // namespace dvn::format::detail
