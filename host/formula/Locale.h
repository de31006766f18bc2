#pragma once

#include <string>
#include <string_view>

namespace dvn::formula {

// The separators of the user's formula syntax. The universal syntax is ',' and '.'.
struct Locale {
  char listSeparator = ',';
  char decimalSymbol = '.';
  bool isUniversal() const { return listSeparator == ',' && decimalSymbol == '.'; }
};

// Converts formula text between the user's syntax and the universal one, token by token:
// list separators and the decimal symbol of numbers change; quoted text and blanks never do.
// In user syntax '.' is accepted as a decimal point too.
std::string toUniversal(std::string_view userText, const Locale& locale);
std::string toUser(std::string_view universalText, const Locale& locale);

}  // namespace dvn::formula
