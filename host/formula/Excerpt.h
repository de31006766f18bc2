#pragma once

#include <string>
#include <string_view>

namespace dvn::formula {

// A text as a message quotes it: whole when short, else its start, cut between characters,
// followed by "..." and the length of the whole.
std::string excerpt(std::string_view text);

}  // namespace dvn::formula
