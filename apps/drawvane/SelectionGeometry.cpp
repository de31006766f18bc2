/*
 * Answers pointer questions in page coordinates: which outline is hit, which lie in a rectangle,
 * which handle is met and what box a drag gives. 2-D hits use a polygon test, 1-D ones the
 * distance to a segment. Handle numbers are indexes into the list from handlesOf; handleAt returns
 * them and resizedBox decodes them, so the order must stay the same in all three. The functions
 * keep no state.
 */
#include "apps/drawvane/SelectionGeometry.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace dvn::host {
namespace {

// t is the nearest point's place along the segment, clamped to its ends: for a (0,0), b (4,0) and
// p (6,0) it is 24/16 = 1.5, cut to 1, giving distance 2. A zero-length segment measures to a.
double distanceToSegment(render::Point p, render::Point a, render::Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = dx * dx + dy * dy;
  double t = length > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool contains(const render::Outline& outline, render::Point p, double slack) {
  if (outline.oneD) return distanceToSegment(p, outline.corners[0], outline.corners[1]) <= slack;
  QPolygonF polygon;
  for (const render::Point& corner : outline.corners) polygon << QPointF(corner.x, corner.y);
  if (polygon.containsPoint(QPointF(p.x, p.y), Qt::OddEvenFill)) return true;
  // A box thinner than the slack is met as a line would be.
  const QRectF box = boundsOf(outline.corners);
  // With slack 0.04, a box 0.01 wide can be hit up to 0.04 outside its edges; one wider and higher
  // than the slack cannot.
  const bool thin = box.width() < slack || box.height() < slack;
  return thin && box.adjusted(-slack, -slack, slack, slack).contains(p.x, p.y);
}

}  // namespace

QRectF boundsOf(const std::vector<render::Point>& points) {
  if (points.empty()) return {};
  double left = points[0].x, right = left, bottom = points[0].y, top = bottom;
  for (const render::Point& p : points) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
  }
  return {left, bottom, right - left, top - bottom};
}

const render::Outline* outlineAt(const render::Scene& scene, render::Point p, double slack) {
  // Outlines are stored bottom first, so the search runs backwards.
  for (auto it = scene.outlines.rbegin(); it != scene.outlines.rend(); ++it) {
    if (contains(*it, p, slack)) return &*it;
  }
  return nullptr;
}

std::vector<int> outlinesWithin(const render::Scene& scene, const QRectF& area) {
  std::vector<int> ids;
  for (const render::Outline& outline : scene.outlines) {
    const QRectF box = boundsOf(outline.corners);
    // Two opposite corners suffice, as the box lies along the axes.
    if (area.contains(box.topLeft()) && area.contains(box.bottomRight()))
      ids.push_back(outline.shapeId);
  }
  return ids;
}

bool hasHandles(const render::Outline& outline) {
  if (outline.oneD) return true;
  const auto same = [](double a, double b) { return std::abs(a - b) < 1e-9; };
  // The box's own axes point right and up, as they do neither turned nor flipped.
  const render::Point& a = outline.corners[0];
  const render::Point& b = outline.corners[1];
  const render::Point& d = outline.corners[3];
  // A half turn keeps the edges level but puts b to the left of a, which the >= tests reject.
  return same(a.y, b.y) && b.x >= a.x && same(a.x, d.x) && d.y >= a.y;
}

std::vector<render::Point> handlesOf(const render::Outline& outline) {
  if (!hasHandles(outline)) return {};
  if (outline.oneD) return outline.corners;
  const QRectF b = boundsOf(outline.corners);
  const double l = b.left(), r = b.right(), bottom = b.top(), t = b.bottom();
  const double mx = (l + r) / 2, my = (bottom + t) / 2;
  return {{l, bottom}, {mx, bottom}, {r, bottom}, {r, my}, {r, t}, {mx, t}, {l, t}, {l, my}};
}

std::optional<int> handleAt(const render::Outline& outline, render::Point p, double slack) {
  const std::vector<render::Point> handles = handlesOf(outline);
  for (std::size_t i = 0; i < handles.size(); ++i) {
    // The reach is a square; where handles crowd together on a small shape, the lowest index wins.
    if (std::abs(handles[i].x - p.x) <= slack && std::abs(handles[i].y - p.y) <= slack)
      return static_cast<int>(i);
  }
  return std::nullopt;
}

QRectF resizedBox(const QRectF& box, int handle, render::Point p) {
  double left = box.left(), right = box.right(), bottom = box.top(), top = box.bottom();
  const bool holdsLeft = handle == 0 || handle == 6 || handle == 7;
  const bool holdsRight = handle >= 2 && handle <= 4;
  const bool holdsBottom = handle <= 2;
  const bool holdsTop = handle >= 4 && handle <= 6;
  // A dragged side stops at the opposite one: with left 1 and right 3, handle 7 at x = 5 gives
  // left 3 and width 0.
  if (holdsLeft) left = std::min(p.x, right);
  if (holdsRight) right = std::max(p.x, left);
  if (holdsBottom) bottom = std::min(p.y, top);
  if (holdsTop) top = std::max(p.y, bottom);
  return {left, bottom, right - left, top - bottom};
}

}  // namespace dvn::host
