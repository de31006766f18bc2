#include "SceneBuilder.h"

#include "ShapeState.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"

namespace dvn::render {
namespace {

// From the shape's local box (origin bottom-left) to its parent: about the local pin, flip, then
// rotate, then place the pin.
Affine localToParent(const ShapeState& s) {
  return Affine::translation(s.pinX, s.pinY) * Affine::rotation(s.angle) *
         Affine::scaling(s.flipX ? -1 : 1, s.flipY ? -1 : 1) *
         Affine::translation(-s.locPinX, -s.locPinY);
}

// Keeps text upright: a direction pointing left is turned half round.
double readableAngle(double degrees) {
  if (degrees > 90) return degrees - 180;
  if (degrees <= -90) return degrees + 180;
  return degrees;
}

Item itemOf(const ShapeState& s, Item::Kind kind) {
  Item item;
  item.kind = kind;
  item.shapeId = s.id;
  item.shapeName = s.name;
  item.stroke = !s.noLine;
  return item;
}

void addText(const ShapeState& s, Point centre, double degrees, Scene& scene) {
  if (s.text.empty()) return;
  Item text = itemOf(s, Item::Kind::Text);
  text.points = {centre};
  text.text = s.text;
  text.angle = readableAngle(degrees);
  scene.items.push_back(std::move(text));
}

void addLine(const ShapeState& s, const Affine& toPage, Scene& scene) {
  Item line = itemOf(s, Item::Kind::Line);
  const Point begin = toPage({s.beginX, s.beginY});
  const Point end = toPage({s.endX, s.endY});
  line.points = {begin, end};
  scene.items.push_back(line);
  const Point middle{(begin.x + end.x) / 2, (begin.y + end.y) / 2};
  addText(s, middle, directionDegrees(end.x - begin.x, end.y - begin.y), scene);
}

void addBox(const ShapeState& s, const Affine& toPage, Scene& scene) {
  Item box = itemOf(s, Item::Kind::Polygon);
  box.points = {toPage({0, 0}), toPage({s.width, 0}), toPage({s.width, s.height}),
                toPage({0, s.height})};
  if (!s.noFill) box.fill = paletteColour(s.fillIndex);
  scene.items.push_back(std::move(box));
  addText(s, toPage({s.width / 2, s.height / 2}), toPage.xAxisDegrees(), scene);
}

void addShapes(api::Shapes& shapes, const Affine& parentToPage, Scene& scene);

void addShape(api::Shape& shape, const Affine& parentToPage, Scene& scene) {
  const ShapeState s = readShapeState(shape);
  if (s.oneD) return addLine(s, parentToPage, scene);
  const Affine toPage = parentToPage * localToParent(s);
  if (!s.isGroup) return addBox(s, toPage, scene);
  addShapes(*shape.Shapes(), toPage, scene);
  addText(s, toPage({s.width / 2, s.height / 2}), toPage.xAxisDegrees(), scene);
}

void addShapes(api::Shapes& shapes, const Affine& parentToPage, Scene& scene) {
  const int count = shapes.Count();
  for (int i = 1; i <= count; ++i) addShape(*shapes.Item(i), parentToPage, scene);
}

}  // namespace

Scene buildScene(api::Page& page) {
  Scene scene;
  addShapes(*page.Shapes(), Affine{}, scene);
  return scene;
}

}  // namespace dvn::render
