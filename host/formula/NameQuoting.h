#pragma once

#include <string>
#include <string_view>

namespace dvn::formula {

// A shape name as a formula writes it before "!": bare when it reads as one name token,
// otherwise in single quotes with the quote doubled.
std::string quotedShapeName(std::string_view name);
// The name a shape part of a reference stands for ("Sheet.5", "'My shape'").
std::string unquotedShapeName(std::string_view written);

}  // namespace dvn::formula
