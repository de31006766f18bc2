#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/formula/Locale.h"

namespace dvn::format {

// Formats a value given as formula text (a number with or without a unit, quoted text, a date
// such as 3/4/97 when unitsIn is 40, CY(...)) from units code unitsIn to unitsOut with a format
// string ("0.00 u", "# #/#", "M/d/yy", "[h]:[mm]", "U0.00", "@+", ...). nullopt when the value
// cannot be formatted.
std::optional<std::string> FormatResult(std::string_view value, int unitsIn, int unitsOut,
                                        std::string_view format);

// The same for a value in the user's syntax: numbers with the user's decimal symbol, CY's
// arguments separated by the user's list separator; numbers are shown with that decimal symbol.
std::optional<std::string> FormatResult(std::string_view value, int unitsIn, int unitsOut,
                                        std::string_view format, const formula::Locale& locale);

}  // namespace dvn::format
