#pragma once

#include <string>
#include <string_view>

// Names of shapes, rows and cells compare without regard to (ASCII) letter case.
namespace dvn::model::detail {

inline char lowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

inline bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  }
  return true;
}

// The key under which a name is indexed.
inline std::string nameKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = lowerAscii(c);
  return key;
}

}  // namespace dvn::model::detail
