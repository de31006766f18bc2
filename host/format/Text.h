#pragma once

#include <string>
#include <string_view>

namespace dvn::format::detail {

bool equalNoCase(std::string_view a, std::string_view b);  // ASCII letters
std::string_view trim(std::string_view text);              // spaces and tabs at both ends
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

}  // namespace dvn::format::detail
