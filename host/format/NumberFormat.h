#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "NumberText.h"
#include "Quantity.h"

namespace dvn::format::detail {

// A number format: one digit section with literal text, "u" (the unit of the display code) and
// "U", "UU", "UUU" (the currency's symbol, name and ISO code) around it.
struct NumberPattern {
  struct Token {
    enum class Type { Literal, Number, Units, Currency };
    Type type = Type::Literal;
    std::string text;  // Literal
    int level = 0;     // Currency: 1 symbol, 2 name, 3 ISO code
  };
  std::vector<Token> tokens;
  NumberSection number;
};

// nullopt unless the format has exactly one digit section and its quotes are closed.
std::optional<NumberPattern> parseNumberPattern(std::string_view format);

// nullopt when the pattern names a currency and the quantity is not an amount.
std::optional<std::string> formatNumber(const NumberPattern& pattern, const Quantity& quantity,
                                        char decimalSymbol);

}  // namespace dvn::format::detail
