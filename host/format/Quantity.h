#pragma once

#include <optional>
#include <string>

#include "UnitCodes.h"
#include "ValueReader.h"

namespace dvn::format::detail {

// A value that is not text, expressed in the units code it is shown in.
struct Quantity {
  Kind kind = Kind::None;
  double internal = 0;  // in the kind's internal unit (a serial for dates, days for durations)
  double number = 0;    // in displayCode
  int displayCode = kNoUnits;
  std::string currency;  // ISO code of a currency amount; empty for the default currency
};

// Converts a number, date, currency or Boolean literal to unitsOut. A plain number is read in
// unitsIn and, without a class of its own, counts in unitsOut. 252 shows the value in the unit it
// was given in; 32 does so too but without a unit. nullopt for an unknown code or when the
// classes differ (a length in degrees).
std::optional<Quantity> quantityOf(const Literal& literal, int unitsIn, int unitsOut);

}  // namespace dvn::format::detail
