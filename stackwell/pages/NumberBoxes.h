#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "frame/LocaleNumber.h"

// Rules of the option pages' number and length boxes; no widget needed.
namespace dvn::stackwell {

using frame::LocaleNumber;

// The number at the start of a text: blanks skipped, "." as decimal point whatever the
// locale, reading stops at the first character that cannot continue it; 0 when there is none.
double LeadingNumber(const QString& text);

// Rounds to the nearest integer, halves to the even neighbour.
double RoundHalfEven(double value);

// What a length box stores when it loses the focus: a plain number gets " in.", any other
// text (a unit of its own, a formula) is kept as typed.
QString LengthSetting(const QString& text, const QString& decimalSymbol);

// The shape count of the number box, or nothing when the box must be refused: not a number,
// or above 50 once rounded. Only the upper bound is checked here.
std::optional<std::int16_t> ShapeCount(const QString& text, const QString& decimalSymbol);

// True when a spacing box's leading number is too big for a spacing (1000 or more).
bool SpacingTooLarge(const QString& text);

}  // namespace dvn::stackwell
