/*
 * Converts shape names to and from the form a formula uses. A name that reads as a plain name
 * token stays bare; others, the empty one included, go in single quotes with inner quotes doubled,
 * so it's becomes 'it''s'.
 */
#include "host/formula/NameQuoting.h"

#include <algorithm>

#include "host/formula/Ascii.h"

namespace dvn::formula {

std::string quotedShapeName(std::string_view name) {
  const bool bare = !name.empty() && isNameStart(name.front()) &&
                    std::all_of(name.begin(), name.end(), isNamePart);
  if (bare) return std::string(name);
  std::string out = "'";
  for (char c : name) {
    out.push_back(c);
    if (c == '\'') out.push_back(c);
  }
  out.push_back('\'');
  return out;
}

std::string unquotedShapeName(std::string_view written) {
  // The length test keeps a lone quote from counting as both the opening and the closing one.
  if (written.size() < 2 || written.front() != '\'' || written.back() != '\'') {
    return std::string(written);
  }
  std::string out;
  const std::string_view inner = written.substr(1, written.size() - 2);
  for (std::size_t i = 0; i < inner.size(); ++i) {
    out.push_back(inner[i]);
    if (inner[i] == '\'') ++i;
  }
  return out;
}

}  // namespace dvn::formula
