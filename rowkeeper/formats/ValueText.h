#pragma once

#include <QString>

#include "frame/dvnLocal.h"

// How the dialog reads a value the user typed, in the user's notation.
namespace dvn::rowkeeper {

// A plain number such as 12, -0.5 or 1e3, with the user's decimal symbol.
bool ReadsAsNumber(const QString& text, const frame::Separators& separators);
// A date such as 3/4/97 (month, day, year), a time of day such as 1:23 PM, or both.
bool ReadsAsDate(const QString& text);
// The text in double quotes, as a formula's text constant.
QString Quoted(const QString& text);

}  // namespace dvn::rowkeeper
