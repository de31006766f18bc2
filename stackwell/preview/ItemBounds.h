/*
 * A box whose accessors let callers work along or across an axis without asking which one it is.
 */
#pragma once

#include <limits>
#include <vector>

#include "host/render/Scene.h"

namespace dvn::stackwell {

// The box around paint items' points, in page coordinates.
struct Bounds {
  // The edges start inverted, so the first point sets all four; sizes mean nothing before that.
  double left = std::numeric_limits<double>::max();
  double bottom = std::numeric_limits<double>::max();
  double right = std::numeric_limits<double>::lowest();
  double top = std::numeric_limits<double>::lowest();

  double start(bool vertical) const { return vertical ? bottom : left; }
  double length(bool vertical) const { return vertical ? top - bottom : right - left; }
  double across(bool vertical) const { return vertical ? right - left : top - bottom; }
};

Bounds BoundsOf(const std::vector<render::Item>& items);

}  // namespace dvn::stackwell
