/*
 * Turns a page's shapes into polygons, lines and texts in page coordinates, with one outline for
 * each shape that lies directly on the page. Groups are walked recursively, each multiplying its
 * own transform onto its parent's, and items are appended in list order, so what comes later is
 * painted on top. Each shape's state is read once, and for a page's own shape it serves both the
 * items and the outline.
 */
#include "SceneBuilder.h"

#include "ShapeState.h"

#include <cmath>
#include <numbers>
#include <vector>
#include "host/api/Shape.h"
#include "host/api/Shapes.h"

namespace dvn::render {
namespace {

// From the shape's local box (origin bottom-left) to its parent: about the local pin, flip, then
// rotate, then place the pin.
Affine localToParent(const ShapeState& s) {
  // The product applies from right to left. A box with its local pin at (1, 0.5), its pin at (4,
  // 3) and a quarter turn takes its corner (0, 0) to (-1, -0.5), then to (0.5, -1), then to (4.5,
  // 2).
  return Affine::translation(s.pinX, s.pinY) * Affine::rotation(s.angle) *
         Affine::scaling(s.flipX ? -1 : 1, s.flipY ? -1 : 1) *
         Affine::translation(-s.locPinX, -s.locPinY);
}

// Keeps text upright: a direction pointing left is turned half round.
double readableAngle(double degrees) {
  // The result is above -90 and at most 90: 135 becomes -45, and -90 becomes 90, so vertical text
  // always reads upwards.
  if (degrees > 90) return degrees - 180;
  if (degrees <= -90) return degrees + 180;
  return degrees;
}

constexpr int kEllipsePoints = 72;

// Paints one shape on the page and everything in it.
struct Painting {
  Scene& scene;
  // The ID of the shape on the page being painted; it stays the same down through nested groups,
  // so each item can be traced to its outermost shape.
  int top = 0;
};

Item itemOf(const ShapeState& s, Item::Kind kind, int top) {
  Item item;
  item.kind = kind;
  item.shapeId = s.id;
  item.shapeName = s.name;
  item.topShapeId = top;
  item.stroke = !s.noLine;
  return item;
}

std::vector<Point> boxCorners(const ShapeState& s, const Affine& toPage) {
  return {toPage({0, 0}), toPage({s.width, 0}), toPage({s.width, s.height}), toPage({0, s.height})};
}

std::vector<Point> ellipsePoints(const ShapeState& s, const Affine& toPage) {
  std::vector<Point> points;
  for (int i = 0; i < kEllipsePoints; ++i) {
    const double t = 2 * std::numbers::pi * i / kEllipsePoints;
    const double cs = std::cos(t), sn = std::sin(t);
    // The centre plus a cosine share of the way to A and a sine share of the way to B: point 0 is
    // A and point 18, a quarter round, is B. The two axes may point anywhere, so slanted ellipses
    // work too.
    points.push_back(
        toPage({s.centreX + (s.axisAX - s.centreX) * cs + (s.axisBX - s.centreX) * sn,
                s.centreY + (s.axisAY - s.centreY) * cs + (s.axisBY - s.centreY) * sn}));
  }
  return points;
}

void addText(const ShapeState& s, Point centre, double degrees, Painting& to) {
  if (s.text.empty()) return;
  Item text = itemOf(s, Item::Kind::Text, to.top);
  text.points = {centre};
  text.text = s.text;
  text.angle = readableAngle(degrees);
  to.scene.items.push_back(std::move(text));
}

void addLine(const ShapeState& s, const Affine& toPage, Painting& to) {
  Item line = itemOf(s, Item::Kind::Line, to.top);
  const Point begin = toPage({s.beginX, s.beginY});
  const Point end = toPage({s.endX, s.endY});
  line.points = {begin, end};
  to.scene.items.push_back(line);
  const Point middle{(begin.x + end.x) / 2, (begin.y + end.y) / 2};
  // Measured between the page points, so the turns and flips of enclosing groups are already in
  // the angle.
  addText(s, middle, directionDegrees(end.x - begin.x, end.y - begin.y), to);
}

void addBox(const ShapeState& s, const Affine& toPage, Painting& to) {
  Item box = itemOf(s, Item::Kind::Polygon, to.top);
  box.points = s.ellipse ? ellipsePoints(s, toPage) : boxCorners(s, toPage);
  if (!s.noFill) box.fill = paletteColour(s.fillIndex);
  to.scene.items.push_back(std::move(box));
  addText(s, toPage({s.width / 2, s.height / 2}), toPage.xAxisDegrees(), to);
}

void addShapes(api::Shapes& shapes, const Affine& parentToPage, Painting& to);

// Returns what it read of the shape.
ShapeState addShape(api::Shape& shape, const Affine& parentToPage, Painting& to) {
  const ShapeState s = readShapeState(shape);
  const Affine toPage = parentToPage * localToParent(s);
  if (s.oneD) {
    // A 1-D shape's ends are given in its parent's coordinates; using toPage would apply the
    // shape's own placement on top.
    addLine(s, parentToPage, to);
  } else if (!s.isGroup) {
    addBox(s, toPage, to);
  } else {
    addShapes(*shape.Shapes(), toPage, to);
    // Added after the members so that the group's text lies over them.
    addText(s, toPage({s.width / 2, s.height / 2}), toPage.xAxisDegrees(), to);
  }
  return s;
}

void addShapes(api::Shapes& shapes, const Affine& parentToPage, Painting& to) {
  const int count = shapes.Count();
  for (int i = 1; i <= count; ++i) addShape(*shapes.Item(i), parentToPage, to);
}

Outline outlineOf(const ShapeState& s) {
  Outline outline{s.id, s.name, s.oneD, {}};
  outline.corners = s.oneD ? std::vector<Point>{{s.beginX, s.beginY}, {s.endX, s.endY}}
                           : boxCorners(s, localToParent(s));
  return outline;
}

}  // namespace

Scene buildScene(api::Page& page) {
  Scene scene;
  const api::ShapesPtr shapes = page.Shapes();
  const int count = shapes->Count();
  for (int i = 1; i <= count; ++i) {
    const api::ShapePtr shape = shapes->Item(i);
    Painting painting{scene, shape->ID()};
    scene.outlines.push_back(outlineOf(addShape(*shape, Affine{}, painting)));
  }
  return scene;
}

}  // namespace dvn::render
