#pragma once

#include <string>
#include <string_view>

#include "host/formula/Value.h"

// A cell's value as the automation model hands it out.
namespace dvn::model::detail {

// The number in a units code (32 and 252: internal units). Throws HostError for text, an error
// value or a code of another kind of quantity; `cell` names the cell in the message.
double resultIn(const formula::Value& value, int units, std::string_view cell);
double resultInternal(const formula::Value& value, std::string_view cell);
// Text as it is, TRUE or FALSE, an error's text, or the number in the code with its unit.
std::string resultText(const formula::Value& value, int units, std::string_view cell);
// The formula that gives `value` in the units code: "12 mm".
std::string formulaFor(double value, int units);

}  // namespace dvn::model::detail
