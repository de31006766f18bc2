#pragma once

#include <QRectF>
#include <optional>
#include <vector>

#include "host/render/Scene.h"

// What the pointer meets on the page, and where a handle takes a shape. Page coordinates.
namespace dvn::host {

// The box around points: left, bottom, width, height (QRectF's top is the page's bottom).
QRectF boundsOf(const std::vector<render::Point>& points);

// The topmost outline under the point, within `slack` inches of a 1-D shape; null when none.
const render::Outline* outlineAt(const render::Scene& scene, render::Point p, double slack);

// The outlines whose box lies inside the rectangle.
std::vector<int> outlinesWithin(const render::Scene& scene, const QRectF& area);

// A turned or flipped 2-D shape has no handles: the user's resize sizes along the page's axes.
bool hasHandles(const render::Outline& outline);

// A 2-D shape's eight handles, counter-clockwise from the bottom-left corner; a 1-D shape's two,
// at its begin and end.
std::vector<render::Point> handlesOf(const render::Outline& outline);

// The handle within `slack` of the point; null when none.
std::optional<int> handleAt(const render::Outline& outline, render::Point p, double slack);

// The box of a 2-D shape once handle `handle` is dragged to `p`: the sides the handle does not
// hold stay. Width and height never drop below zero.
QRectF resizedBox(const QRectF& box, int handle, render::Point p);

}  // namespace dvn::host
