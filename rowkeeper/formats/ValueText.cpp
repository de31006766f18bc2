/*
 * Tests by pattern whether typed text has the form of a number or a date, and quotes text for
 * formulas.
 */
#include "rowkeeper/formats/ValueText.h"

#include <QRegularExpression>

namespace dvn::rowkeeper {

bool ReadsAsNumber(const QString& text, const frame::Separators& separators) {
  const QString d = QRegularExpression::escape(separators.decimalSymbol);
  // With "." as decimal symbol, "12.", ".5" and "-1e3" pass, while "." alone and "1,000" do not.
  const QRegularExpression number(
      QString("^\\s*[+-]?(\\d+(%1\\d*)?|%1\\d+)([eE][+-]?\\d+)?\\s*$").arg(d));
  return number.match(text).hasMatch();
}

bool ReadsAsDate(const QString& text) {
  // Checks digits and layout but no ranges, so 99/99/99 passes too.
  static const QRegularExpression moment(
      "^\\s*(\\d{1,2}/\\d{1,2}/\\d{2,4}(\\s+\\d{1,2}:\\d{2}(:\\d{2})?(\\s*[AaPp][Mm])?)?"
      "|\\d{1,2}:\\d{2}(:\\d{2})?(\\s*[AaPp][Mm])?)\\s*$");
  return moment.match(text).hasMatch();
}

QString Quoted(const QString& text) {
  return '"' + text + '"';
}

}  // namespace dvn::rowkeeper
