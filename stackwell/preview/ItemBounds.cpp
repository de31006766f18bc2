/*
 * Widens an inverted box point by point, so a list without any points returns the inverted start
 * values unchanged.
 */
#include "stackwell/preview/ItemBounds.h"

#include <algorithm>

namespace dvn::stackwell {

Bounds BoundsOf(const std::vector<render::Item>& items) {
  Bounds b;
  for (const render::Item& item : items)
    for (const render::Point& p : item.points) {
      b.left = std::min(b.left, p.x);
      b.right = std::max(b.right, p.x);
      b.bottom = std::min(b.bottom, p.y);
      b.top = std::max(b.top, p.y);
    }
  return b;
}

}  // namespace dvn::stackwell
