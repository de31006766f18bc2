#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Affine.h"
#include "Palette.h"

namespace dvn::render {

// One thing to paint, in page coordinates (inches, origin bottom-left, y up).
struct Item {
  enum class Kind { Polygon, Line, Text };
  Kind kind = Kind::Polygon;
  std::vector<Point> points;   // Polygon: its corners; Line: begin and end; Text: its centre
  std::optional<Colour> fill;  // Polygon; none when not filled
  bool stroke = true;          // Polygon and Line
  std::string text;            // Text
  double angle = 0;            // Text: degrees counter-clockwise
  int shapeId = 0;
  std::string shapeName;
};

// A page's shapes as paint items, bottom first, a group's members in place of the group.
struct Scene {
  std::vector<Item> items;
};

}  // namespace dvn::render
