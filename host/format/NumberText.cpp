/*
 * Renders magnitudes without a sign as decimals or fractions. Rounding goes through text: toFixed
 * prints digits, fixedText corrects ties, and readBack parses the result so the caller learns
 * which value is shown. renderMagnitude chooses the decimal or fraction path from the section,
 * while shortestText skips this rounding altogether.
 */
#include "NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace dvn::format::detail {
namespace {

std::string toFixed(double value, int decimals) {
  std::array<char, 512> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::fixed, decimals);
  return std::string(buffer.data(), result.ptr);
}

double readBack(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Rounds a magnitude half away from zero: 2.5 gives 3, and 1.005 (the double nearest to it) 1.01.
std::string fixedText(double magnitude, int decimals) {
  const std::string longer = toFixed(magnitude, decimals + 1);
  // One extra decimal shows a tie: if it ends in 5 and reads back as the same double, the next
  // larger double is printed, so 2.5 becomes 3 rather than 2. With two decimals, 1.0049 also
  // prints as 1.005 but does not read back equal and gives 1.00.
  if (longer.back() == '5' && readBack(longer) == magnitude)
    return toFixed(std::nextafter(magnitude, INFINITY), decimals);
  return toFixed(magnitude, decimals);
}

RenderedNumber renderDecimal(const NumberSection& section, double magnitude, char decimalSymbol) {
  std::string text = fixedText(magnitude, section.maxDecimals);
  // Read back before the decimal symbol is replaced, as from_chars expects a point.
  const double rounded = readBack(text);
  const auto point = text.find('.');
  if (point != std::string::npos) {
    // Zeros beyond minDecimals are cut, so 2.50 in 0.0# is 2.5, and a point left without decimals
    // goes too.
    std::size_t keep = text.size();
    while (keep > point + 1 + section.minDecimals && text[keep - 1] == '0') --keep;
    if (keep == point + 1) keep = point;
    text.resize(keep);
  }
  const auto integerDigits = static_cast<int>(std::min(text.find('.'), text.size()));
  if (integerDigits < section.minInteger) text.insert(0, section.minInteger - integerDigits, '0');
  std::ranges::replace(text, '.', decimalSymbol);
  return {text, rounded};
}

struct Fraction {
  double numerator;
  int denominator;
};

// The nearest fraction of the section's denominators; the smallest denominator wins a tie.
Fraction nearestFraction(const NumberSection& section, double fraction) {
  // A fixed denominator is not reduced: 0.5 in #/16 stays 8/16.
  if (section.fixedDenominator > 0)
    return {std::round(fraction * section.fixedDenominator), section.fixedDenominator};
  Fraction best{std::round(fraction), 1};
  double bestError = std::fabs(fraction - best.numerator);
  for (int d = 2; d <= section.maxDenominator; ++d) {
    const double n = std::round(fraction * d);
    const double error = std::fabs(fraction - n / d);
    // The margin keeps a tiny floating-point difference from replacing 1/2 by an equal 2/4.
    if (error < bestError - 1e-12) {
      best = {n, d};
      bestError = error;
    }
  }
  return best;
}

RenderedNumber renderFraction(const NumberSection& section, double magnitude) {
  double whole = std::floor(magnitude);
  Fraction f = nearestFraction(section, magnitude - whole);
  // A fraction rounded up to one is carried: 2.97 in # #/# gives 1/1 and becomes 3.
  if (f.numerator >= f.denominator) {
    whole += 1;
    f.numerator = 0;
  }
  const double rounded = whole + f.numerator / f.denominator;
  if (f.numerator == 0) return {fixedText(whole, 0), rounded};
  const std::string part = "/" + std::to_string(f.denominator);
  if (!section.wholePart)
    return {fixedText(whole * f.denominator + f.numerator, 0) + part, rounded};
  const std::string fractionText = fixedText(f.numerator, 0) + part;
  return {whole == 0 ? fractionText : fixedText(whole, 0) + " " + fractionText, rounded};
}

}  // namespace

RenderedNumber renderMagnitude(const NumberSection& section, double magnitude, char decimalSymbol) {
  return section.fraction ? renderFraction(section, magnitude)
                          : renderDecimal(section, magnitude, decimalSymbol);
}

std::string shortestText(double value, char decimalSymbol) {
  if (value == 0) value = 0;  // no "-0"
  // The shortest form of a double needs at most 24 characters, so 64 are ample.
  std::array<char, 64> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  std::string text(buffer.data(), result.ptr);
  std::ranges::replace(text, '.', decimalSymbol);
  return text;
}

}  // namespace dvn::format::detail
