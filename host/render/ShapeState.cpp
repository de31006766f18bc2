/*
 * Turns one shape of the host into a plain ShapeState. Identity and text come through single
 * calls; the cell values come in one batch whose order is set in cellsToRead and consumed, without
 * names, by readShapeState. Those two functions must change together. An ellipse's geometry takes
 * a second batch.
 */
#include "ShapeState.h"

#include <vector>

#include "host/api/Constants.h"

namespace dvn::render {
namespace {

namespace cell = api::cell;

api::SRC own(int index) {
  return {api::section::Object, 0, index};
}
api::SRC geometryFlag(int index) {
  return {api::section::Geometry1, 0, index};
}

std::vector<api::SRC> cellsToRead(bool oneD, bool hasGeometry) {
  std::vector<api::SRC> cells;
  for (int i = cell::PinX; i <= cell::FlipY; ++i) cells.push_back(own(i));
  cells.push_back(own(cell::FillForegnd));
  cells.push_back(own(cell::LinePattern));
  if (oneD)
    for (int i = cell::BeginX; i <= cell::EndY; ++i) cells.push_back(own(i));
  if (hasGeometry)
    for (int flag : {cell::GeometryNoFill, cell::GeometryNoLine, cell::GeometryNoShow})
      cells.push_back(geometryFlag(flag));
  return cells;
}

void readEllipse(api::Shape& shape, ShapeState& s) {
  std::vector<api::SRC> cells;
  for (int i = 0; i < 6; ++i) cells.push_back({api::section::Geometry1, 1, i});
  const auto results = shape.GetResults(cells, 0, {api::units::Number});
  s.ellipse = true;
  s.centreX = results.at(0).number;
  s.centreY = results.at(1).number;
  s.axisAX = results.at(2).number;
  s.axisAY = results.at(3).number;
  s.axisBX = results.at(4).number;
  s.axisBY = results.at(5).number;
}

}  // namespace

ShapeState readShapeState(api::Shape& shape) {
  ShapeState s;
  s.id = shape.ID();
  s.name = shape.Name();
  s.isGroup = shape.IsGroup();
  s.oneD = shape.OneD();
  s.text = shape.Text();
  const bool hasGeometry = shape.SectionExists(api::section::Geometry1, 0);
  // Units code 32 gives every result in internal units: inches and radians.
  const auto results = shape.GetResults(cellsToRead(s.oneD, hasGeometry), 0, {api::units::Number});
  std::size_t i = 0;
  // Takes the results strictly in the order cellsToRead asked for them, so a cell added there
  // needs its read at the same place here. With fewer results than reads, at() throws.
  auto next = [&] { return results.at(i++).number; };
  s.pinX = next();
  s.pinY = next();
  s.width = next();
  s.height = next();
  s.locPinX = next();
  s.locPinY = next();
  s.angle = next();
  s.flipX = next() != 0;
  s.flipY = next() != 0;
  s.fillIndex = next();
  s.noLine = next() == 0;
  if (s.oneD) {
    s.beginX = next();
    s.beginY = next();
    s.endX = next();
    s.endY = next();
  }
  if (hasGeometry) {
    // The three initializers run left to right, matching the order of the flags in cellsToRead. A
    // set no-show flag suppresses both fill and line: 0, 0, 1 gives noFill and noLine true.
    const bool noFill = next() != 0, noLine = next() != 0, noShow = next() != 0;
    s.noFill = noFill || noShow;
    // Keeps a true that LinePattern 0 has already set.
    s.noLine = s.noLine || noLine || noShow;
  }
  if (hasGeometry && !s.oneD && shape.RowCount(api::section::Geometry1) > 1) readEllipse(shape, s);
  return s;
}

}  // namespace dvn::render
