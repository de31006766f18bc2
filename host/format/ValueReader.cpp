/*
 * Turns the text of one value into a Literal by trying the possible forms in a fixed order, the
 * plain number with an optional unit last. The take helpers consume from the front of a shared
 * view and leave it untouched when they fail, so a caller can try another form at the same place.
 * The read helpers must account for the whole text they are given, so leftover characters mean
 * nullopt. No state is kept between calls.
 */
#include "ValueReader.h"

#include <cctype>
#include <charconv>

#include "Calendar.h"
#include "Currencies.h"
#include "Text.h"
#include "UnitCodes.h"

namespace dvn::format::detail {
namespace {

bool isDigit(char c) {
  // The cast matters: std::isdigit is undefined for negative values, which bytes of UTF-8 text can
  // be where char is signed.
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Appends the digits at text[i...] to `out`; returns the position after them.
std::size_t copyDigits(std::string_view text, std::size_t i, std::string& out) {
  for (; i < text.size() && isDigit(text[i]); ++i) out += text[i];
  return i;
}

// A decimal number at the start of `text`, advancing past it. Either '.' or the user's decimal
// symbol may separate the fraction.
std::optional<double> takeNumber(std::string_view& text, char decimalSymbol) {
  // Holds a normalized copy for std::from_chars, which knows only '.' as the separator and rejects
  // a leading '+'. With ',' as decimal symbol, "+2,5" is copied as "2.5".
  std::string digits;
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') digits += text[i++];
  if (i < text.size() && text[i] == '+' && digits.empty()) ++i;
  const std::size_t start = i;
  i = copyDigits(text, i, digits);
  // At least one digit must stand on either side of the separator: "5." and ".5" pass, a lone "."
  // or "-" does not.
  bool any = i > start;
  if (i < text.size() && (text[i] == '.' || text[i] == decimalSymbol)) {
    digits += '.';
    const std::size_t fraction = i + 1;
    i = copyDigits(text, fraction, digits);
    any = any || i > fraction;
  }
  if (!any) return std::nullopt;
  // An exponent only when digits follow: "2 em" is two minutes, not a broken exponent.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
    const std::size_t end = copyDigits(text, j, exponent);
    // Without digits, i stays before the 'e', which is then left in the text as the start of a
    // unit name.
    if (end > j) {
      digits += exponent;
      i = end;
    }
  }
  double value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // A number outside the range of double, such as 1e999, is an error here and so no number at all.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  text.remove_prefix(i);
  return value;
}

std::optional<int> takeInteger(std::string_view& text, std::size_t maxDigits) {
  std::size_t n = 0;
  while (n < text.size() && n < maxDigits && isDigit(text[n])) ++n;
  if (n == 0) return std::nullopt;
  int value = 0;
  // The result needs no check: there is at least one digit, and callers allow at most four, which
  // fits an int.
  std::from_chars(text.data(), text.data() + n, value);
  text.remove_prefix(n);
  return value;
}

bool takeChar(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

// "..." with "" standing for one quote; the whole text.
std::optional<std::string> readQuoted(std::string_view text) {
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == '"') {
      // A quote inside must be followed by a second one that is not the closing quote. So "a""b"
      // gives a"b, while "a"" is refused.
      if (i + 2 >= text.size() || text[i + 1] != '"') return std::nullopt;
      ++i;
    }
    out += text[i];
  }
  return out;
}

std::optional<Literal> readNumber(std::string_view text, char decimalSymbol) {
  auto number = takeNumber(text, decimalSymbol);
  if (!number) return std::nullopt;
  Literal literal;
  literal.number = *number;
  text = trim(text);
  if (!text.empty()) {
    literal.unitCode = codeOfUnitName(text);
    // An unknown unit name rejects the whole text instead of yielding a bare number.
    if (!literal.unitCode) return std::nullopt;
  }
  return literal;
}

// M/D/Y with a year of one to four digits; two digits below 30 are 20xx, from 30 on 19xx.
bool takeDate(std::string_view& text, DateTime& moment) {
  std::string_view rest = text;
  auto month = takeInteger(rest, 2);
  if (!month || !takeChar(rest, '/')) return false;
  auto day = takeInteger(rest, 2);
  if (!day || !takeChar(rest, '/')) return false;
  const std::size_t before = rest.size();
  auto year = takeInteger(rest, 4);
  if (!year) return false;
  // The count of digits written decides, not the value: "97" becomes 1997 and "7" becomes 2007,
  // but "0097" stays year 97.
  if (before - rest.size() <= 2) *year += *year < 30 ? 2000 : 1900;
  moment.year = *year;
  moment.month = *month;
  moment.day = *day;
  text = rest;
  return true;
}

// H:MM[:SS] with an optional AM or PM.
bool takeTime(std::string_view& text, DateTime& moment) {
  std::string_view rest = text;
  auto hour = takeInteger(rest, 2);
  if (!hour || !takeChar(rest, ':')) return false;
  auto minute = takeInteger(rest, 2);
  if (!minute) return false;
  std::optional<int> second = 0;
  // Without a second colon the seconds stay 0; with one, digits must follow, so "1:23:" fails.
  if (takeChar(rest, ':') && !(second = takeInteger(rest, 2))) return false;
  rest = trim(rest);
  const std::string half = toUpper(rest.substr(0, 2));
  if (half == "AM" || half == "PM") {
    // With a half-day mark only hours 1 to 12 make sense. The remainder by 12 turns 12 AM into 0
    // and keeps 12 PM at 12, while 1 PM becomes 13.
    if (*hour < 1 || *hour > 12) return false;
    *hour = *hour % 12 + (half == "PM" ? 12 : 0);
    rest.remove_prefix(2);
  }
  moment.hour = *hour;
  moment.minute = *minute;
  moment.second = *second;
  text = rest;
  return true;
}

std::optional<Literal> readDate(std::string_view text) {
  DateTime moment;
  const bool hasDate = takeDate(text, moment);
  text = trim(text);
  const bool hasTime = takeTime(text, moment);
  // Either part may be missing, and the fields of a missing one keep the defaults of DateTime.
  if ((!hasDate && !hasTime) || !trim(text).empty()) return std::nullopt;
  auto serial = serialOf(moment);
  if (!serial) return std::nullopt;
  Literal literal;
  literal.type = Literal::Type::Date;
  literal.number = *serial;
  literal.unitCode = kDateCode;
  return literal;
}

// The place of the separator between CY's two arguments, outside quotes; npos for none.
std::size_t argumentSeparator(std::string_view args, const formula::Locale& locale) {
  bool quoted = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // A doubled quote flips the flag twice, so it does not end the quoted part.
    if (args[i] == '"') quoted = !quoted;
    const bool separator = args[i] == ',' || args[i] == ';' || args[i] == locale.listSeparator;
    // The decimal symbol never separates: where it is ',', the arguments 1,5;"EUR" split at the
    // semicolon, leaving 1,5 as the amount.
    if (!quoted && separator && args[i] != locale.decimalSymbol) return i;
  }
  return std::string_view::npos;
}

std::optional<double> readAmount(std::string_view text, char decimalSymbol) {
  text = trim(text);
  if (auto quoted = readQuoted(text)) {
    auto literal = readNumber(trim(*quoted), decimalSymbol);
    // An amount carries no unit, so "5 cm" is refused, quoted or not.
    if (!literal || literal->unitCode) return std::nullopt;
    return literal->number;
  }
  auto literal = readNumber(text, decimalSymbol);
  if (!literal || literal->unitCode) return std::nullopt;
  return literal->number;
}

// CY(amount) or CY(amount, "ISO"); the amount a number or a number in quotes.
std::optional<Literal> readCurrency(std::string_view text, const formula::Locale& locale) {
  if (text.size() < 4 || !equalNoCase(text.substr(0, 3), "CY(") || text.back() != ')')
    return std::nullopt;
  // Drops the three characters of the prefix and the closing parenthesis; the minimum size of 4
  // keeps the length from wrapping below zero.
  std::string_view args = text.substr(3, text.size() - 4);
  Literal literal;
  literal.type = Literal::Type::Currency;
  literal.unitCode = kCurrencyCode;
  const std::size_t split = argumentSeparator(args, locale);
  if (split != std::string_view::npos) {
    auto code = readQuoted(trim(args.substr(split + 1)));
    if (!code || !findCurrency(*code)) return std::nullopt;
    literal.text = toUpper(*code);
    args = args.substr(0, split);
  }
  auto amount = readAmount(args, locale.decimalSymbol);
  if (!amount) return std::nullopt;
  literal.number = *amount;
  return literal;
}

}  // namespace

std::optional<Literal> readValue(std::string_view text, int unitsIn,
                                 const formula::Locale& locale) {
  text = trim(text);
  if (!text.empty() && text.front() == '=') text = trim(text.substr(1));
  // Empty text, or a lone "=", is an empty Text value and not a failure.
  if (text.empty()) return Literal{Literal::Type::Text, 0, std::nullopt, ""};
  // Comes before the other forms so that a quoted "TRUE" or "12" remains text.
  if (auto quoted = readQuoted(text)) return Literal{Literal::Type::Text, 0, std::nullopt, *quoted};
  if (equalNoCase(text, "TRUE") || equalNoCase(text, "FALSE"))
    return Literal{Literal::Type::Bool, equalNoCase(text, "TRUE") ? 1.0 : 0.0, std::nullopt, ""};
  if (auto currency = readCurrency(text, locale)) return currency;
  if (unitsIn == kDateCode)
    if (auto date = readDate(text)) return date;
  // Also reached when a date was expected but not found, so a bare serial such as 35000 is still
  // read, as a Number without a unit code.
  return readNumber(text, locale.decimalSymbol);
}

}  // namespace dvn::format::detail
