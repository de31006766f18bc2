#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace dvn::model::detail {

// The formula (universal syntax) with every reference to a shape named by a key of `renames`
// (a name key, see NameText.h) pointing at the shape named by the value instead.
std::string renameReferences(std::string_view formula,
                             const std::unordered_map<std::string, std::string>& renames);

// The formula with the cell part of references renamed: `rename` gets a reference's shape part
// (empty for the formula's own shape) and cell part, and gives the new cell part, or nothing to
// leave it. Nothing when no reference changed.
std::optional<std::string> renameCellReferences(
    std::string_view formula,
    const std::function<std::optional<std::string>(std::string_view shape, std::string_view cell)>&
        rename);

}  // namespace dvn::model::detail
