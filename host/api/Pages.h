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
  // Puts an instance of the master on top of the page, as the user dropping it: the copy of the
  // master's first shape, its pin at (x, y) inches; the master's other shapes come along where
  // they lie relative to it. A master of another document is copied into this one's masters
  // first, unless it has a master of that name. One undo step; the window showing the page
  // selects the copies. Returns the instance.
  virtual ShapePtr Drop(const MasterPtr& master, double x, double y) = 0;
};

}  // namespace dvn::api
