/*
 * Compares, trims and changes the case of text byte by byte. The case functions take bytes as
 * unsigned char, because the cctype calls are undefined for negative values, which UTF-8 bytes
 * have in a signed char.
 */
#include "Text.h"

#include <algorithm>
#include <cctype>

namespace dvn::format::detail {

bool equalNoCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view trim(std::string_view text) {
  auto first = text.find_first_not_of(" \t");
  // Blank text leaves here, since substr with npos would throw.
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string toUpper(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return std::toupper(c); });
  return out;
}

std::string toLower(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace dvn::format::detail
