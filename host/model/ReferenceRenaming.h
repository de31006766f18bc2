#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace dvn::model::detail {

// The formula (universal syntax) with every reference to a shape named by a key of `renames`
// (a name key, see NameText.h) pointing at the shape named by the value instead.
std::string renameReferences(std::string_view formula,
                             const std::unordered_map<std::string, std::string>& renames);

}  // namespace dvn::model::detail
