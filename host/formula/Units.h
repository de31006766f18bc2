#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Value.h"

namespace dvn::formula {

// A unit name written after a number in a formula ("in", "in.", "ft", "mm", "pt", "deg", ...).
struct UnitName {
  Unit unit;
  double toInternal;  // factor to the class's internal unit, rounded
  double times = 1;   // exactly: internal = value / per * times, so 25.4 mm is 1 in
  double per = 1;
  double internal(double value) const { return value / per * times; }
};
std::optional<UnitName> findUnit(std::string_view name);  // letter case ignored

// The units codes of the automation model (32 none, 65 inches, 70 mm, 81 degrees, 40 date,
// 111 currency, ...; see host/api/Constants.h).
Unit unitClassOf(int unitsCode);
// A value in internal units expressed in a units code; nullopt when the code does not fit the
// class (a length asked for in degrees). Code 32 and the default code 252 take any class as is.
std::optional<double> fromInternal(double internal, Unit unit, int unitsCode);
double toInternal(double value, int unitsCode);
// The unit text written after a number given in that code, e.g. "mm" for 70; empty for none.
std::string_view unitSuffix(int unitsCode);

// The shortest text that reads back to the same double, "." as decimal point.
std::string shortestNumberText(double value);

}  // namespace dvn::formula
