#pragma once

#include <QRectF>
#include <string>
#include <vector>

#include "host/api/Handles.h"
#include "host/render/Scene.h"

// The window's edits, as the user makes them: each writes through the automation model and
// leaves guarded cells alone. Throw api::HostError.
namespace dvn::host {

// A shape's pin where a drag started.
struct StartPin {
  api::ShapePtr shape;
  double pinX = 0;
  double pinY = 0;
};

std::vector<StartPin> startPins(const std::vector<api::ShapePtr>& shapes);
// Moves every shape by (dx, dy) inches from where it started.
void moveFromStart(const std::vector<StartPin>& pins, double dx, double dy);

// Gives a 2-D shape the box (left, bottom, width, height), as far as its guarded cells let it:
// a side the handle does not hold stays where it was.
void resizeToBox(api::Shape& shape, const QRectF& box, int handle);
// Moves a 1-D shape's begin (handle 0) or end (handle 1).
void moveEnd(api::Shape& shape, int handle, render::Point p);

enum class DrawnKind { Rectangle, Ellipse, Line };
// Draws a shape from one corner (or end) to the other; the new shape.
api::ShapePtr drawShape(api::Page& page, DrawnKind kind, render::Point from, render::Point to);

// Runs the shape's double-click cell; true when that cell is empty, so the text is to be edited.
bool doubleClick(api::Shape& shape);

}  // namespace dvn::host
