#include "frame/LocaleNumber.h"

namespace dvn::frame {
namespace {

bool isDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
bool isSign(QChar c) {
  return c == QLatin1Char('+') || c == QLatin1Char('-');
}

// A group separator stands before exactly three digits.
bool groupsThree(const QString& text, qsizetype pos) {
  for (qsizetype i = pos + 1; i <= pos + 3; ++i)
    if (i >= text.size() || !isDigit(text[i])) return false;
  // A fourth digit breaks the group: 1,234 passes, while 1,23 and 1,2345 do not.
  return pos + 4 >= text.size() || !isDigit(text[pos + 4]);
}

}  // namespace

std::optional<double> LocaleNumber(const QString& text, const QString& decimalSymbol) {
  const QChar decimal = decimalSymbol.isEmpty() ? QLatin1Char('.') : decimalSymbol[0];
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
      // With a comma as decimal symbol, 1.234,5 becomes 1234.5. A second decimal symbol ends the
      // loop and fails the length check below.
      number += QLatin1Char('.');
      point = true;
    } else if (!(c == group && digits && !point && groupsThree(trimmed, pos))) {
      break;
    }
  }
  if (!digits) return std::nullopt;
  ReadExponent(trimmed, pos, number);
  if (pos != trimmed.size()) return std::nullopt;
  bool ok = false;
  const double value = number.toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

// Appends an exponent ("e", optional sign, digits) read at `pos` when there is a whole one.
void ReadExponent(const QString& text, qsizetype& pos, QString& number) {
  qsizetype end = pos;
  if (end >= text.size() || text[end].toLower() != QLatin1Char('e')) return;
  ++end;
  if (end < text.size() && isSign(text[end])) ++end;
  // For 2e or 2e+ pos stays on the e, so LocaleNumber rejects the text.
  if (end >= text.size() || !isDigit(text[end])) return;
  while (end < text.size() && isDigit(text[end])) ++end;
  number += QLatin1Char('e') + text.mid(pos + 1, end - pos - 1);
  pos = end;
}

}  // namespace dvn::frame
