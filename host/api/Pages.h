#pragma once

#include <string>

#include "Handles.h"

namespace dvn::api {

class Pages {
 public:
  virtual ~Pages() = default;
  virtual int Count() = 0;
  virtual PagePtr Item(int index) = 0;  // from 1; throws NotFound
};

class Page {
 public:
  virtual ~Page() = default;
  virtual std::uint64_t Key() = 0;
  virtual std::string Name() = 0;
  virtual ShapesPtr Shapes() = 0;
  // Corners in inches; the new shape goes on top of the page.
  virtual ShapePtr DrawRectangle(double x1, double y1, double x2, double y2) = 0;
  virtual ShapePtr DrawLine(double x1, double y1, double x2, double y2) = 0;  // a 1-D shape
};

}  // namespace dvn::api
