/*
 * Reads and checks the numbers typed into text boxes. LeadingNumber accepts whatever number the
 * text starts with, while the length and count checks go through LocaleNumber and the given
 * decimal symbol.
 */
#include "stackwell/pages/NumberBoxes.h"

#include <cmath>
#include <limits>

namespace dvn::stackwell {
namespace {

bool isDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
bool isSign(QChar c) {
  return c == QLatin1Char('+') || c == QLatin1Char('-');
}
bool isBlank(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

}  // namespace

// Blanks are dropped even between digits, and reading stops at a second point or another
// character: "1 2.5.3" gives 12.5. Text without a digit gives 0.
double LeadingNumber(const QString& text) {
  QString compact;
  for (const QChar c : text)
    if (!isBlank(c)) compact += c;
  QString number;
  qsizetype pos = 0;
  if (pos < compact.size() && isSign(compact[pos])) number += compact[pos++];
  bool digits = false;
  bool point = false;
  for (; pos < compact.size(); ++pos) {
    const QChar c = compact[pos];
    if (isDigit(c)) {
      digits = true;
    } else if (c != QLatin1Char('.') || point) {
      break;
    } else {
      point = true;
    }
    number += c;
  }
  if (!digits) return 0;
  frame::ReadExponent(compact, pos, number);
  return number.toDouble();
}

// A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
double RoundHalfEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  if (fraction > 0.5) return below + 1;
  if (fraction < 0.5) return below;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

QString LengthSetting(const QString& text, const QString& decimalSymbol) {
  return LocaleNumber(text, decimalSymbol) ? text + QStringLiteral(" in.") : text;
}

// The limit applies after rounding, so 50.5 passes as 50. Zero and negative counts are returned
// too, leaving their meaning to the caller.
std::optional<std::int16_t> ShapeCount(const QString& text, const QString& decimalSymbol) {
  const auto value = LocaleNumber(text, decimalSymbol);
  if (!value) return std::nullopt;
  const double rounded = RoundHalfEven(*value);
  // Below the 16-bit range the count cannot be stored; refused like a count above 50.
  if (rounded > 50 || rounded < std::numeric_limits<std::int16_t>::min()) return std::nullopt;
  return static_cast<std::int16_t>(rounded);
}

bool SpacingTooLarge(const QString& text) {
  return LeadingNumber(text) >= 1000;
}

}  // namespace dvn::stackwell
