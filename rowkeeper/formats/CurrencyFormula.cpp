/*
 * Turns a typed amount and a currency code into a CY formula, reads such a formula back into its
 * parts, and has the host format a stored value. Writing and parsing have to use the same
 * separators, since the list separator divides amount from code and the decimal symbol decides
 * what counts as a number.
 */
#include "rowkeeper/formats/CurrencyFormula.h"

#include <QRegularExpression>
#include <exception>

#include "host/api/Application.h"
#include "rowkeeper/formats/FormatTables.h"
#include "rowkeeper/formats/ValueText.h"

namespace dvn::rowkeeper {

std::optional<frame::Separators> ReadUserSeparators() {
  // Any result but 0 counts as a failed read.
  if (frame::ReadSeparators() != 0) return std::nullopt;
  return frame::UserSeparators();
}

QString MakeCurrencyFormula(const QString& amount, const QString& isoCode,
                            const std::optional<frame::Separators>& separators) {
  if (!separators) return amount;
  QString value = amount.trimmed();
  if (value.isEmpty()) {
    value = "0";
  } else if (!ReadsAsNumber(value, *separators)) {
    // Quotes the text as typed, with its outer spaces, while a number goes in trimmed.
    value = Quoted(amount);
  }
  if (isoCode.isEmpty()) return "CY(" + value + ")";
  // With a comma as list separator, " 12.5 " and USD give CY(12.5,"USD").
  return "CY(" + value + separators->listSeparator + Quoted(isoCode) + ")";
}

std::optional<CurrencyValue> ParseCurrencyFormula(const QString& formula,
                                                  const frame::Separators& separators) {
  // Group 1 is an optional opening quote that \1 demands again after the amount, group 2 the
  // amount and group 4 the code. CY("12") passes, CY("12) does not.
  const QRegularExpression shape(
      QString("^\\s*CY\\(\\s*(\"?)([^\"%1]*)\\1\\s*(%1\\s*\"([A-Za-z]*)\"\\s*)?\\)\\s*$")
          .arg(QRegularExpression::escape(separators.listSeparator)),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = shape.match(formula);
  // CY() and CY("abc") fit the shape but fail here, as their amount is no number.
  if (!match.hasMatch() || !ReadsAsNumber(match.captured(2), separators)) return std::nullopt;
  return CurrencyValue{match.captured(2).trimmed(), match.captured(4)};
}

QString FormatCurrencyValue(const api::ApplicationPtr& app, const QString& stored,
                            const QString& format) {
  if (!app) return stored;
  const QString used = format.isEmpty() ? "@" : format;
  try {
    return QString::fromStdString(app->FormatResult(stored.toStdString(), units::Currency,
                                                    units::Currency, used.toStdString()));
  } catch (const std::exception&) {  // HostError, or a link to the host that broke
    return stored;
  }
}

}  // namespace dvn::rowkeeper
