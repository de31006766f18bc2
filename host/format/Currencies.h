#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dvn::format::detail {

struct Currency {
  std::string_view name;  // "United States dollar"
  std::string_view iso;   // "USD"
};

// The currency of an ISO code, letter case ignored; an empty code is the default currency.
std::optional<Currency> findCurrency(std::string_view iso);

// The text "U" stands for in a currency format: "$" for dollars of the United States, else the
// ISO code and a space.
std::string currencySymbol(const Currency& currency);

}  // namespace dvn::format::detail
