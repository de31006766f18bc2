#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/formula/Locale.h"

namespace dvn::format::detail {

// A value as FormatResult receives it, read but not yet converted.
struct Literal {
  enum class Type { Number, Text, Bool, Date, Currency };
  Type type = Type::Number;
  double number = 0;  // Number as written; Date a serial; Currency the amount; Bool 1 or 0
  std::optional<int> unitCode;  // Number: the units code of the unit written after it
  std::string text;             // Text; Currency: the ISO code, empty for the default currency
};

// Reads a number with an optional unit ("2.5 cm"), quoted text, TRUE or FALSE, CY(amount[, code])
// and, when unitsIn is the date code, a date and time such as 3/4/97 1:23 PM (month, day, year).
// A leading "=" is ignored. nullopt for anything else.
std::optional<Literal> readValue(std::string_view text, int unitsIn, const formula::Locale& locale);

}  // namespace dvn::format::detail
