#pragma once

#include <string>
#include <vector>

#include "host/api/Handles.h"

// What a benchmark built, read back from the host to be compared between runs.
namespace dvn::bench {

// Every shape of the page, group members after their group: its name, position and size as the
// host computes them, one line each.
std::vector<std::string> ReadBack(api::Page& page);

// Empty when both are the same; otherwise the first line that differs, on each side.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b);

}  // namespace dvn::bench
