#include "host/formula/Excerpt.h"

#include "host/Limits.h"

namespace dvn::formula {

std::string excerpt(std::string_view text) {
  if (text.size() <= limits::kExcerptLength) return std::string(text);
  std::size_t end = limits::kExcerptLength;
  // back to the first byte of a UTF-8 character
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "... (" + std::to_string(text.size()) + " characters)";
}

}  // namespace dvn::formula
