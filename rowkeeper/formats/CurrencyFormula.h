#pragma once

#include <QString>
#include <optional>

#include "frame/dvnLocal.h"
#include "host/api/Handles.h"

// The value of a currency property: the formula CY(amount) or CY(amount, "ISO code").
namespace dvn::rowkeeper {

// The user's formula separators read from the profile; nothing when it cannot be read.
std::optional<frame::Separators> ReadUserSeparators();

// The formula for an amount as typed and a currency code (empty for the default currency), in
// the user's notation: an amount that reads as a number stays a number, an empty one is 0, any
// other text is quoted (and will not compute). Without separators the amount is returned as is.
QString MakeCurrencyFormula(const QString& amount, const QString& isoCode,
                            const std::optional<frame::Separators>& separators);

struct CurrencyValue {
  QString amount;   // as the user writes it
  QString isoCode;  // empty for the default currency
};
// The amount and code of a formula MakeCurrencyFormula writes (or one with a quoted number);
// nothing for any other formula.
std::optional<CurrencyValue> ParseCurrencyFormula(const QString& formula,
                                                  const frame::Separators& separators);

// The stored value as the host formats it with `format` ("@" when empty); the value itself when
// the host cannot format it (an unknown currency code, no host).
QString FormatCurrencyValue(const api::ApplicationPtr& app, const QString& stored,
                            const QString& format);

}  // namespace dvn::rowkeeper
