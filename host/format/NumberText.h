#pragma once

#include <string>

namespace dvn::format::detail {

// The digit part of a number format: "0.00", "#.####", "# #/#", "# ##/##", "#/16".
struct NumberSection {
  int minInteger = 1;  // a number shows at least one integer digit
  int minDecimals = 0;
  int maxDecimals = 0;
  bool fraction = false;
  bool wholePart = true;     // "# #/#" shows a whole number and a proper fraction; "#/#" does not
  int maxDenominator = 9;    // one digit "#", two digits "##"
  int fixedDenominator = 0;  // a denominator written as digits
};

struct RenderedNumber {
  std::string text;  // without a sign
  double rounded;    // the value the text stands for
};

RenderedNumber renderMagnitude(const NumberSection& section, double magnitude, char decimalSymbol);

// The shortest text that reads back to the same double.
std::string shortestText(double value, char decimalSymbol);

}  // namespace dvn::format::detail
