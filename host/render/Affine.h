#pragma once

#include <cmath>
#include <numbers>

namespace dvn::render {

// A point in inches, y up.
struct Point {
  double x = 0;
  double y = 0;
};

// The direction of a vector, in degrees counter-clockwise from the x axis.
inline double directionDegrees(double dx, double dy) {
  return std::atan2(dy, dx) * 180 / std::numbers::pi;
}

// x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static Affine translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine rotation(double radians) {
    const double cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
  }
  static Affine scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

  // This after `inner`: (this * inner)(p) = this(inner(p)).
  Affine operator*(const Affine& inner) const {
    return {a * inner.a + c * inner.b,     b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,     b * inner.c + d * inner.d,
            a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
  }
  Point operator()(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // The direction of the local x axis, in degrees counter-clockwise.
  double xAxisDegrees() const { return directionDegrees(a, b); }
};

}  // namespace dvn::render
