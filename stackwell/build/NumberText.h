#pragma once

#include <QString>

// Numbers as the generated formulas spell them, whatever the user's locale: a leading blank for
// a value that is not negative, "-" otherwise, "." as the decimal point, no zero before it, no
// trailing zeros, exponent form only where plain notation would need more digits.
namespace dvn::stackwell {

// At most 15 significant digits: 1/3 gives " .333333333333333".
QString NumberText(double x);
// A single-precision value, at most 7 significant digits: 2/3 gives " .6666667".
QString SingleNumberText(float x);

}  // namespace dvn::stackwell
