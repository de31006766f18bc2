#pragma once

#include <QString>

namespace dvn::stackwell {

// The numbered text of the program; empty for a number it does not have.
QString Text(int number);

}  // namespace dvn::stackwell
