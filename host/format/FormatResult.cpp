/*
 * Picks a formatter for a value from the shape of its format string and runs it. The text is first
 * read into a Literal, familyOf then sorts the format into a family, and quantityOf converts the
 * value before the number, date or duration code writes it. The empty format and the @ formats go
 * through generalText, which chooses a form by the value's own type. A stage that fails returns
 * nullopt, and that ends the call.
 */
#include "FormatResult.h"

#include "DateFormat.h"
#include "DurationFormat.h"
#include "NumberFormat.h"
#include "Text.h"
#include "ValueReader.h"

namespace dvn::format {
namespace {

using namespace detail;

enum class Family { General, Text, Upper, Lower, Number, Date, Duration };

// Whether c occurs in the format outside quoted text.
bool hasUnquoted(std::string_view format, std::string_view chars) {
  // Holds the quote character that opened the text, so an apostrophe within double quotes does not
  // close it.
  char quote = 0;
  for (char c : format) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (chars.find(c) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

// The order of the tests matters: [h]:00 holds a zero yet is a duration, as brackets are looked
// for first. Whatever matches no test is taken as a date format, and render refuses it later if it
// has no date field.
Family familyOf(std::string_view format) {
  if (format.empty()) return Family::General;
  if (format == "@") return Family::Text;
  if (format == "@+") return Family::Upper;
  if (format == "@-") return Family::Lower;
  if (hasUnquoted(format, "[")) return Family::Duration;
  if (hasUnquoted(format, "0#")) return Family::Number;
  return Family::Date;
}

// A value shown without a format of its own: text as it is, amounts in the currency's symbol with
// two decimals, dates as short date and time, other numbers as their shortest text.
std::optional<std::string> generalText(const Literal& literal, int unitsIn, int unitsOut,
                                       char decimalSymbol) {
  // Text has to leave here, as quantityOf refuses it.
  if (literal.type == Literal::Type::Text) return literal.text;
  if (literal.type == Literal::Type::Bool) return literal.number != 0 ? "TRUE" : "FALSE";
  auto q = quantityOf(literal, unitsIn, unitsOut);
  if (!q) return std::nullopt;
  // The constant pattern has one digit section, so parsing it succeeds and the result can be
  // dereferenced.
  if (q->kind == Kind::Currency)
    return formatNumber(*parseNumberPattern("U0.00"), *q, decimalSymbol);
  if (q->kind == Kind::Date) return formatDate("c", q->internal);
  return shortestText(q->number, decimalSymbol);
}

std::optional<std::string> formatted(const Literal& literal, int unitsIn, int unitsOut,
                                     std::string_view format, Family family, char decimalSymbol) {
  auto q = quantityOf(literal, unitsIn, unitsOut);
  if (!q) return std::nullopt;
  switch (family) {
    case Family::Number:
      if (auto pattern = parseNumberPattern(format))
        return formatNumber(*pattern, *q, decimalSymbol);
      return std::nullopt;
    case Family::Date:
      // A number without a class passes too and is taken as a serial.
      if (q->kind != Kind::Date && q->kind != Kind::None) return std::nullopt;
      return formatDate(format, q->internal);
    case Family::Duration:
      // Likewise a number without a class counts as days, so 1.5 with [h] gives 36.
      if (q->kind != Kind::Duration && q->kind != Kind::None) return std::nullopt;
      return formatDuration(format, q->internal);
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> FormatResult(std::string_view value, int unitsIn, int unitsOut,
                                        std::string_view format) {
  return FormatResult(value, unitsIn, unitsOut, format, formula::Locale{});
}

std::optional<std::string> FormatResult(std::string_view value, int unitsIn, int unitsOut,
                                        std::string_view format, const formula::Locale& locale) {
  auto literal = readValue(value, unitsIn, locale);
  if (!literal) return std::nullopt;
  const Family family = familyOf(format);
  const char decimalSymbol = locale.decimalSymbol;
  switch (family) {
    case Family::General:
    case Family::Text:
      return generalText(*literal, unitsIn, unitsOut, decimalSymbol);
    case Family::Upper:
    case Family::Lower: {
      // The case change works on finished text, so with @- the AM of a date turns to am.
      auto text = generalText(*literal, unitsIn, unitsOut, decimalSymbol);
      if (!text) return std::nullopt;
      return family == Family::Upper ? toUpper(*text) : toLower(*text);
    }
    default:
      return formatted(*literal, unitsIn, unitsOut, format, family, decimalSymbol);
  }
}

}  // namespace dvn::format
