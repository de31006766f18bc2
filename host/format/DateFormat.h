#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dvn::format::detail {

// Formats a date serial with d, dd, ddd, dddd, ddddd (short date), dddddd (long date), M to MMMM,
// yy, yyyy, h, hh, H, HH, m, mm, s, ss, t, tt, T (general time), c and C (date and time) and
// literal text (words in quotes); English names. nullopt when the format has no field or an
// unquoted word, or the date is out of range.
std::optional<std::string> formatDate(std::string_view format, double serial);

}  // namespace dvn::format::detail
