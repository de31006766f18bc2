/*
 * Compiles a number format into tokens and writes a quantity through them. parseNumberPattern
 * walks the format once; takeSection reads the digit section into pattern.number, and the rest
 * becomes tokens. formatNumber renders the digits first, since their rounded value also decides
 * the sign, and then fills in the tokens. Feet with inches and degrees with minutes and seconds
 * are split by renderCompound, which carries a rounded-up part into the next larger one. Other
 * display codes go straight to renderMagnitude.
 */
#include "NumberFormat.h"

#include <array>
#include <cmath>
#include <span>

#include "Currencies.h"
#include "Text.h"

namespace dvn::format::detail {
namespace {

using Token = NumberPattern::Token;

bool isPlaceholder(char c) {
  return c == '0' || c == '#';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// A run of '0' and '#' from i; returns its length and counts its zeros.
std::size_t placeholderRun(std::string_view format, std::size_t i, int* zeros = nullptr) {
  std::size_t n = 0;
  for (; i + n < format.size() && isPlaceholder(format[i + n]); ++n)
    if (zeros && format[i + n] == '0') ++*zeros;
  return n;
}

// The denominator of a fraction from i: placeholders (the most digits) or a fixed number.
std::size_t takeDenominator(std::string_view format, std::size_t i, NumberSection& section) {
  if (std::size_t n = placeholderRun(format, i); n > 0) {
    // One placeholder allows denominators up to 9, two up to 99. The cap of four stops at 9999,
    // which bounds the search in nearestFraction.
    section.maxDenominator = static_cast<int>(std::pow(10, std::min<std::size_t>(n, 4))) - 1;
    return n;
  }
  // A fixed denominator starts with 1 to 9, because a leading 0 was taken as a placeholder above,
  // so it is not zero. For #/16 the loop yields 16.
  std::size_t n = 0;
  for (; i + n < format.size() && isDigit(format[i + n]) && n < 4; ++n)
    section.fixedDenominator = section.fixedDenominator * 10 + (format[i + n] - '0');
  return n;
}

// The digit section starting at i; returns its length, 0 when it is not well formed.
std::size_t takeSection(std::string_view format, std::size_t i, NumberSection& section) {
  int zeros = 0;
  std::size_t j = i + placeholderRun(format, i, &zeros);
  // A format of # alone still asks for one digit, while 000 asks for three.
  section.minInteger = std::max(zeros, 1);
  if (j < format.size() && format[j] == '/') {
    section.fraction = true;
    // A slash right after the first run means there is no whole part, so 1.5 in #/# becomes 3/2.
    section.wholePart = false;
    const std::size_t n = takeDenominator(format, j + 1, section);
    return n == 0 ? 0 : j + 1 + n - i;
  }
  // The space belongs to the section if a second run and a slash follow it. Otherwise, as in 0 u,
  // the section ends before the space.
  if (j > i && j + 1 < format.size() && format[j] == ' ') {
    const std::size_t numerator = placeholderRun(format, j + 1);
    if (numerator > 0 && j + 1 + numerator < format.size() && format[j + 1 + numerator] == '/') {
      section.fraction = true;
      const std::size_t n = takeDenominator(format, j + 2 + numerator, section);
      return n == 0 ? 0 : j + 2 + numerator + n - i;
    }
  }
  if (j < format.size() && format[j] == '.') {
    int decimalZeros = 0;
    const std::size_t n = placeholderRun(format, j + 1, &decimalZeros);
    // In 0.0# the zero sets one required decimal and the run length allows two.
    section.minDecimals = decimalZeros;
    section.maxDecimals = static_cast<int>(n);
    j += 1 + n;
  }
  return j - i;
}

bool startsSection(std::string_view format, std::size_t i) {
  if (isPlaceholder(format[i])) return true;
  // A point counts as a start when a placeholder follows, so .00 is a section and a full stop in
  // plain text is not.
  return format[i] == '.' && i + 1 < format.size() && isPlaceholder(format[i + 1]);
}

// One part of a compound unit: its size in the smallest part's unit and the mark after it.
struct Part {
  double size;
  std::string_view mark;
};
constexpr std::array kFeetInchesParts{Part{12, " ft."}, Part{1, " in."}};
constexpr std::array kDegMinSecParts{Part{3600, "\xC2\xB0"}, Part{60, "'"}, Part{1, "\""}};

// Whole counts of the larger parts and the smallest part in the section's digits.
RenderedNumber renderCompound(const NumberSection& section, double magnitude,
                              std::span<const Part> parts, char decimalSymbol) {
  std::vector<double> counts(parts.size());
  double rest = magnitude;
  for (std::size_t k = 0; k + 1 < parts.size(); ++k) {
    counts[k] = std::floor(rest / parts[k].size);
    rest = std::max(rest - counts[k] * parts[k].size, 0.0);
  }
  RenderedNumber last = renderMagnitude(section, rest, decimalSymbol);
  // Rounding can fill the smallest part: 71.8 inches in format 0 would give 5 ft. 12 in., so one
  // foot is added and the inches are rendered again from 0.
  if (parts.size() > 1 && last.rounded >= parts[parts.size() - 2].size) {
    counts[parts.size() - 2] += 1;
    last = renderMagnitude(section, 0, decimalSymbol);
  }
  // The carry may run on upwards: 1.99999 degrees in format 0 first become 1, 60 and 0, and this
  // loop turns them into 2, 0 and 0.
  for (std::size_t k = parts.size() - 2; k > 0; --k) {
    if (counts[k] * parts[k].size >= parts[k - 1].size) {
      counts[k] -= parts[k - 1].size / parts[k].size;
      counts[k - 1] += 1;
    }
  }
  std::string text;
  for (std::size_t k = 0; k + 1 < parts.size(); ++k)
    text += shortestText(counts[k], decimalSymbol) + std::string(parts[k].mark) + " ";
  text += last.text + std::string(parts.back().mark);
  return {text, last.rounded + (magnitude - rest)};
}

RenderedNumber renderDigits(const NumberSection& section, const Quantity& q, char decimalSymbol) {
  const double magnitude = std::fabs(q.number);
  if (q.displayCode == kFeetAndInches)
    return renderCompound(section, magnitude, kFeetInchesParts, decimalSymbol);
  // Degrees are first turned into seconds, the smallest part; feet with inches is split as inches
  // without scaling.
  if (q.displayCode == kDegMinSec)
    return renderCompound(section, magnitude * 3600, kDegMinSecParts, decimalSymbol);
  return renderMagnitude(section, magnitude, decimalSymbol);
}

bool isCompound(int code) {
  return code == kFeetAndInches || code == kDegMinSec;
}

std::string unitsText(const Quantity& q) {
  // Dereferencing assumes that q.currency is empty or a code findCurrency knows.
  if (q.displayCode == kCurrencyCode) return std::string(findCurrency(q.currency)->iso);
  if (isCompound(q.displayCode)) return "";
  return std::string(findUnitCode(q.displayCode)->suffix);
}

std::string currencyText(const Currency& currency, int level) {
  if (level == 1) return currencySymbol(currency);
  return std::string(level == 2 ? currency.name : currency.iso);
}

}  // namespace

std::optional<NumberPattern> parseNumberPattern(std::string_view format) {
  NumberPattern pattern;
  bool haveSection = false;
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    if (c == '"' || c == '\'') {
      const auto close = format.find(c, i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      pattern.tokens.push_back(
          {Token::Type::Literal, std::string(format.substr(i + 1, close - i - 1))});
      i = close + 1;
    } else if (c == '\\' && i + 1 < format.size()) {
      pattern.tokens.push_back({Token::Type::Literal, std::string(1, format[i + 1])});
      i += 2;
    } else if (c == 'u') {
      pattern.tokens.push_back({Token::Type::Units, ""});
      ++i;
    } else if (c == 'U') {
      const auto n =
          static_cast<int>(std::min(format.find_first_not_of('U', i), format.size()) - i);
      // A run longer than UUU has no level, so the format is refused.
      if (n > 3) return std::nullopt;
      pattern.tokens.push_back({Token::Type::Currency, "", n});
      i += n;
    } else if (startsSection(format, i)) {
      // A second digit section gets length 0 and so fails like a malformed one.
      const std::size_t n = haveSection ? 0 : takeSection(format, i, pattern.number);
      if (n == 0) return std::nullopt;
      pattern.tokens.push_back({Token::Type::Number, ""});
      haveSection = true;
      i += n;
    } else {
      pattern.tokens.push_back({Token::Type::Literal, std::string(1, c)});
      ++i;
    }
  }
  if (!haveSection) return std::nullopt;
  return pattern;
}

std::optional<std::string> formatNumber(const NumberPattern& pattern, const Quantity& q,
                                        char decimalSymbol) {
  const RenderedNumber digits = renderDigits(pattern.number, q, decimalSymbol);
  std::string text;
  for (const Token& token : pattern.tokens) {
    switch (token.type) {
      case Token::Type::Literal:
        text += token.text;
        break;
      case Token::Type::Number:
        text += digits.text;
        break;
      case Token::Type::Units:
        text += unitsText(q);
        break;
      case Token::Type::Currency:
        if (q.kind != Kind::Currency) return std::nullopt;
        text += currencyText(*findCurrency(q.currency), token.level);
        break;
    }
  }
  // The rounded value decides, so -0.001 in 0.00 shows no minus.
  const bool negative = q.number < 0 && digits.rounded != 0;
  // The sign goes before the whole text, as in -$5.00. Trimming removes the space that 0.00 u
  // leaves behind when the unit has no suffix.
  return (negative ? "-" : "") + std::string(trim(text));
}

}  // namespace dvn::format::detail
