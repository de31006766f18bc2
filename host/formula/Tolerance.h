#pragma once

#include <algorithm>
#include <cmath>

namespace dvn::formula {

// Numbers that differ only by rounding in their last digits count as equal, so that a length of
// exactly three pitches compares equal to three times the pitch, and rounds and divides evenly.
inline constexpr double kRelativeTolerance = 1e-12;

inline bool nearlyEqual(double a, double b) {
  return a == b || std::fabs(a - b) <= kRelativeTolerance * std::max(std::fabs(a), std::fabs(b));
}

// x, or the integer it differs from only by rounding.
inline double snapToInteger(double x) {
  const double r = std::round(x);
  return nearlyEqual(x, r) ? r : x;
}

}  // namespace dvn::formula
