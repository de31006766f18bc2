#pragma once

#include <string_view>

namespace dvn::formula {

// The engine's own deterministic font metric, in inches, so that every view of a document
// agrees: the width of a text on one line, and the height of a text wrapped to `width`.
double textWidth(std::string_view text);
double textHeight(std::string_view text, double width);

}  // namespace dvn::formula
