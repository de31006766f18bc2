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
  int topShapeId = 0;  // the shape on the page it belongs to: itself, or its outermost group
};

// A shape on the page as the window selects it: its box's corners in page coordinates, or a
// 1-D shape's begin and end.
struct Outline {
  int shapeId = 0;
  std::string shapeName;
  bool oneD = false;
  std::vector<Point> corners;
};

// The page every drawing has: US Letter, portrait, in inches.
inline constexpr double kPageWidth = 8.5;
inline constexpr double kPageHeight = 11;

// A page's shapes as paint items, bottom first, a group's members in place of the group; and
// the outlines of the page's own shapes, bottom first.
struct Scene {
  double pageWidth = kPageWidth;
  double pageHeight = kPageHeight;
  std::vector<Item> items;
  std::vector<Outline> outlines;
};

}  // namespace dvn::render
