#pragma once

#include <string>

#include "host/api/Shape.h"

namespace dvn::render {

// What painting needs of one shape, read through the automation interface. Lengths in inches,
// the angle in radians; positions in the parent's coordinates.
struct ShapeState {
  int id = 0;
  std::string name;
  bool isGroup = false;
  bool oneD = false;
  std::string text;
  double pinX = 0, pinY = 0, width = 0, height = 0, locPinX = 0, locPinY = 0, angle = 0;
  bool flipX = false, flipY = false;
  double beginX = 0, beginY = 0, endX = 0, endY = 0;
  double fillIndex = 1;
  bool noFill = false;  // the geometry's no-fill or no-show flag
  bool noLine = false;  // LinePattern 0, or the geometry's no-line or no-show flag
  // A second geometry row makes the box an ellipse: its centre (X, Y) and the ends of its two
  // axes (A, B) and (C, D), in the shape's own coordinates.
  bool ellipse = false;
  double centreX = 0, centreY = 0, axisAX = 0, axisAY = 0, axisBX = 0, axisBY = 0;
};

// Reads the cells in one batch. Throws api::HostError when the host fails.
ShapeState readShapeState(api::Shape& shape);

}  // namespace dvn::render
