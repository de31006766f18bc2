/*
 * Applies move, resize, draw and double-click edits to shapes, with positions and sizes in inches.
 * A move runs in two stages: startPins records where each pin was, and moveFromStart then places
 * the shapes relative to those records, so calling it again with new offsets does not add up.
 * Resizing works from the size the shape really took, not the one asked for. Apart from guarded
 * cells in moveEnd, host errors go to the caller.
 */
#include "apps/drawvane/ShapeEdits.h"

#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/HostError.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"

namespace dvn::host {
namespace {

double result(api::Shape& shape, const char* cell) {
  return shape.Cells(cell)->ResultIU();
}

// Writes a number into an unguarded cell; a guarded one keeps its formula.
void writeAsUser(api::Shape& shape, const char* cell, double inches) {
  try {
    shape.Cells(cell)->SetResult(inches, api::units::Inches);
  } catch (const api::HostError& error) {
    if (error.code() != api::ErrorCode::Guarded) throw;
  }
}

}  // namespace

std::vector<StartPin> startPins(const std::vector<api::ShapePtr>& shapes) {
  std::vector<StartPin> pins;
  for (const api::ShapePtr& shape : shapes)
    pins.push_back({shape, result(*shape, "PinX"), result(*shape, "PinY")});
  return pins;
}

void moveFromStart(const std::vector<StartPin>& pins, double dx, double dy) {
  for (const StartPin& pin : pins) pin.shape->MoveAsUser(pin.pinX + dx, pin.pinY + dy);
}

void resizeToBox(api::Shape& shape, const QRectF& box, int handle) {
  // The old edges must be read before ResizeAsUser changes them. PinX 5 with LocPinX 1 puts the
  // left edge at 4.
  const double oldLeft = result(shape, "PinX") - result(shape, "LocPinX");
  const double oldBottom = result(shape, "PinY") - result(shape, "LocPinY");
  const double oldRight = oldLeft + result(shape, "Width");
  const double oldTop = oldBottom + result(shape, "Height");
  shape.ResizeAsUser(box.width(), box.height());
  const double width = result(shape, "Width"), height = result(shape, "Height");
  // The side opposite the dragged one stays; a guarded size keeps the shape's own.
  const bool movesLeft = handle == 0 || handle == 6 || handle == 7;
  const bool movesBottom = handle <= 2;
  // With handle 0, an old right edge at 6 and a width that ended as 3, left becomes 3 and the
  // right edge is still at 6.
  const double left = movesLeft ? oldRight - width : oldLeft;
  const double bottom = movesBottom ? oldTop - height : oldBottom;
  // LocPinX and LocPinY are read again because their formulas may depend on the new size.
  shape.MoveAsUser(left + result(shape, "LocPinX"), bottom + result(shape, "LocPinY"));
}

void moveEnd(api::Shape& shape, int handle, render::Point p) {
  writeAsUser(shape, handle == 0 ? "BeginX" : "EndX", p.x);
  writeAsUser(shape, handle == 0 ? "BeginY" : "EndY", p.y);
}

api::ShapePtr drawShape(api::Page& page, DrawnKind kind, render::Point from, render::Point to) {
  if (kind == DrawnKind::Line) return page.DrawLine(from.x, from.y, to.x, to.y);
  api::ShapePtr shape = page.DrawRectangle(from.x, from.y, to.x, to.y);
  if (kind == DrawnKind::Ellipse) {
    const int row = shape->AddRow(api::section::Geometry1, api::kAppendRow, 0);
    std::vector<api::SRC> cells;
    for (int i = 0; i < 6; ++i) cells.push_back({api::section::Geometry1, row, i});
    // Centre, right point and top point: a 4 by 2 box gives (2, 1), (4, 1) and (2, 2). Being
    // formulas, they follow later changes of Width and Height.
    shape->SetFormulas(
        cells, {"Width*0.5", "Height*0.5", "Width", "Height*0.5", "Width*0.5", "Height"}, 0);
  }
  return shape;
}

bool doubleClick(api::Shape& shape) {
  if (shape.Cells("EventDblClick")->Formula().empty()) return true;
  shape.DoubleClick();
  return false;
}

}  // namespace dvn::host
