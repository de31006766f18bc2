/*
 * Reads the numbers typed into the wizard's boxes. LocaleNumber is strict and takes the whole text
 * in the user's notation; LengthSetting and ShapeCount build on it. LeadingNumber is lenient: it
 * reads what it can from the front with a plain point, and SpacingTooLarge uses it.
 */
#include "NumberBoxes.h"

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

// A group separator stands before exactly three digits.
bool groupsThree(const QString& text, qsizetype pos) {
  // "1,234" passes; "1,23" and "1,2345" do not.
  for (qsizetype i = pos + 1; i <= pos + 3; ++i)
    if (i >= text.size() || !isDigit(text[i])) return false;
  return pos + 4 >= text.size() || !isDigit(text[pos + 4]);
}

// Appends an exponent ("e", optional sign, digits) read at `pos` when there is a whole one.
void readExponent(const QString& text, qsizetype& pos, QString& number) {
  // An incomplete exponent leaves pos and number alone: for "2e" LocaleNumber then refuses the
  // text because of the rest, while LeadingNumber gives 2.
  qsizetype end = pos;
  if (end >= text.size() || text[end].toLower() != QLatin1Char('e')) return;
  ++end;
  if (end < text.size() && isSign(text[end])) ++end;
  if (end >= text.size() || !isDigit(text[end])) return;
  while (end < text.size() && isDigit(text[end])) ++end;
  number += QLatin1Char('e') + text.mid(pos + 1, end - pos - 1);
  pos = end;
}

}  // namespace

std::optional<double> LocaleNumber(const QString& text, const QString& decimalSymbol) {
  const QChar decimal = decimalSymbol.isEmpty() ? QLatin1Char('.') : decimalSymbol[0];
  // The group separator is whichever of comma and point is not the decimal symbol.
  const QChar group = decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
  const QString trimmed = text.trimmed();
  QString number;
  qsizetype pos = 0;
  if (pos < trimmed.size() && isSign(trimmed[pos])) number += trimmed[pos++];
  bool digits = false;
  bool point = false;
  for (; pos < trimmed.size(); ++pos) {
    const QChar c = trimmed[pos];
    if (isDigit(c)) {
      number += c;
      digits = true;
    } else if (c == decimal && !point) {
      number += QLatin1Char('.');
      point = true;
    } else if (!(c == group && digits && !point && groupsThree(trimmed, pos))) {
      break;
    }
  }
  if (!digits) return std::nullopt;
  readExponent(trimmed, pos, number);
  // Anything left over, such as a unit, makes the text no number.
  if (pos != trimmed.size()) return std::nullopt;
  bool ok = false;
  const double value = number.toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

// Blanks are dropped even between digits, so "1 000 in" gives 1000; text without a leading number
// gives 0.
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
  readExponent(compact, pos, number);
  return number.toDouble();
}

// 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
double RoundHalfEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  if (fraction > 0.5) return below + 1;
  if (fraction < 0.5) return below;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

// A bare number gets inches, so "0.5" becomes "0.5 in."; text with its own unit stays as typed for
// the host to evaluate.
QString LengthSetting(const QString& text, const QString& decimalSymbol) {
  return LocaleNumber(text, decimalSymbol) ? text + QStringLiteral(" in.") : text;
}

std::optional<std::int16_t> ShapeCount(const QString& text, const QString& decimalSymbol) {
  const auto value = LocaleNumber(text, decimalSymbol);
  if (!value) return std::nullopt;
  // Rounded before the limit is tested, so 50.5 counts as 50 and is accepted. Zero and negative
  // counts pass here; the stack build turns them into 1 or more.
  const double rounded = RoundHalfEven(*value);
  // Below the 16-bit range the count cannot be stored; refused like a count above 50.
  if (rounded > 50 || rounded < std::numeric_limits<std::int16_t>::min()) return std::nullopt;
  return static_cast<std::int16_t>(rounded);
}

bool SpacingTooLarge(const QString& text) {
  return LeadingNumber(text) >= 1000;
}

}  // namespace dvn::stackwell
