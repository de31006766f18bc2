#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dvn::bench {

// Runs this program again with `args` and gives what it printed, or nothing when it failed.
std::optional<std::string> RunSelf(const std::vector<std::string>& args);

}  // namespace dvn::bench
