/*
 * Turns a date serial into text by scanning the format once from left to right. formatDate splits
 * the serial into calendar parts, and render copies literal characters and hands runs of one field
 * letter to field. Some letters stand for whole formats, so field calls render again with a
 * constant format. A failure comes back as nullopt and drops the text built so far.
 */
#include "DateFormat.h"

#include <algorithm>
#include <cctype>

#include "Calendar.h"

namespace dvn::format::detail {
namespace {

constexpr std::string_view kShortDate = "M/d/yyyy";
constexpr std::string_view kLongDate = "dddd, MMMM d, yyyy";
constexpr std::string_view kGeneralTime = "h:mm:ss tt";

std::string padded(int value, std::size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

int hour12(int hour) {
  return hour % 12 == 0 ? 12 : hour % 12;
}

// Declared ahead because field and render call one another. The recursion stops one level down, as
// the constant formats hold no ddddd, dddddd, T or c.
std::optional<std::string> render(std::string_view format, const DateTime& m);

// The text of a run of `n` letters `c`; nullopt for a letter that is no field.
std::optional<std::string> field(char c, std::size_t n, const DateTime& m) {
  switch (c) {
    case 'd':
      // The run length is the minimum width, so day 7 is 7 for d and 07 for dd.
      if (n <= 2) return padded(m.day, n);
      if (n == 3) return std::string(dayName(m.weekday).substr(0, 3));
      if (n == 4) return std::string(dayName(m.weekday));
      if (n == 5) return render(kShortDate, m);
      if (n == 6) return render(kLongDate, m);
      return std::nullopt;
    case 'M':
      if (n <= 2) return padded(m.month, n);
      if (n == 3) return std::string(monthName(m.month).substr(0, 3));
      if (n == 4) return std::string(monthName(m.month));
      return std::nullopt;
    case 'y':
      // A single y also gives two digits, so 2005 becomes 05.
      if (n <= 2) return padded(m.year % 100, 2);
      if (n <= 4) return padded(m.year, 4);
      return std::nullopt;
    case 'h':
      return n <= 2 ? std::optional(padded(hour12(m.hour), n)) : std::nullopt;
    case 'H':
      return n <= 2 ? std::optional(padded(m.hour, n)) : std::nullopt;
    case 'm':
      return n <= 2 ? std::optional(padded(m.minute, n)) : std::nullopt;
    case 's':
      return n <= 2 ? std::optional(padded(m.second, n)) : std::nullopt;
    case 't':
      if (n > 2) return std::nullopt;
      return std::string(m.hour < 12 ? "AM" : "PM").substr(0, n);
    case 'T':
      return n == 1 ? render(kGeneralTime, m) : std::nullopt;
    case 'c':
    case 'C':
      if (n != 1) return std::nullopt;
      // value() cannot throw here, as the constant formats hold known fields and no open quote.
      return render(c == 'c' ? kShortDate : kLongDate, m).value() + " " +
             render(kGeneralTime, m).value();
    default:
      return std::nullopt;
  }
}

bool isFieldLetter(char c) {
  return std::string_view("dMyhHmstTcC").find(c) != std::string_view::npos;
}

std::optional<std::string> render(std::string_view format, const DateTime& m) {
  std::string text;
  bool anyField = false;
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    if (c == '"' || c == '\'') {
      const auto close = format.find(c, i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      text += format.substr(i + 1, close - i - 1);
      i = close + 1;
    } else if (c == '\\' && i + 1 < format.size()) {
      // The escaped character is copied unchecked, so a letter loses its field meaning. A
      // backslash at the very end falls to the last branch and is copied itself.
      text += format[i + 1];
      i += 2;
    } else if (isFieldLetter(c)) {
      // A run that reaches the end of the format makes the search return npos, which min turns
      // into the format's size.
      const std::size_t n = std::min(format.find_first_not_of(c, i), format.size()) - i;
      auto part = field(c, n, m);
      if (!part) return std::nullopt;
      text += *part;
      anyField = true;
      i += n;
    } else if (std::isalpha(static_cast<unsigned char>(c))) {
      return std::nullopt;  // words must be quoted
    } else {
      text += c;
      ++i;
    }
  }
  if (!anyField) return std::nullopt;
  return text;
}

}  // namespace

std::optional<std::string> formatDate(std::string_view format, double serial) {
  auto moment = dateTimeOfSerial(serial);
  if (!moment) return std::nullopt;
  return render(format, *moment);
}

}  // namespace dvn::format::detail
