#pragma once

#include <QString>
#include <optional>

namespace dvn::frame {

// The value of a text that is a number in the user's notation as a whole: blanks around it, an
// optional sign, digits grouped by threes or not at all, one decimal symbol, an optional
// exponent.
// Nothing when the text is anything else.
std::optional<double> LocaleNumber(const QString& text, const QString& decimalSymbol);

// Appends an exponent ("e", optional sign, digits) read at `pos` to `number` and moves `pos`
// past it, when there is a whole one.
void ReadExponent(const QString& text, qsizetype& pos, QString& number);

}  // namespace dvn::frame
