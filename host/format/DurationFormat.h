#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dvn::format::detail {

// Formats a duration in days with the fields [w], [d], [h], [m], [s] ([mm] pads to two digits)
// and literal text. The largest field counts the whole duration, each smaller one what is left;
// a single field shows up to two decimals, several round the smallest to a whole number.
// nullopt when the format has no field or an unknown one.
std::optional<std::string> formatDuration(std::string_view format, double days);

}  // namespace dvn::format::detail
