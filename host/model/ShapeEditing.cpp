/*
 * Creates, draws, names, stacks, moves and deletes shapes. `newShape` gives a shape its record,
 * cells and default name, but it only gets a place in the drawing when `placeOnTop` lists it. A
 * shape with a parent is listed in that parent's members, any other in its container's shapes, and
 * the list runs from back to front. Names are indexed per container and must stay in step with the
 * records. Drawing code forces its formulas in, while the "AsUser" edits go through `writeAsUser`,
 * which leaves guarded cells alone.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/Limits.h"
#include "host/formula/Units.h"
#include "host/model/CellLayout.h"
#include "host/model/DocumentModel.h"
#include "host/model/Failure.h"
#include "host/model/NameText.h"

namespace dvn::model::detail {

using api::ErrorCode;
using formula::CellId;
using formula::kNoCell;
namespace cell = api::cell;

namespace {

std::string numberText(double value) {
  return formula::shortestNumberText(value);
}

std::string defaultName(int id) {
  return "Sheet." + std::to_string(id);
}

// "Sheet.<n>" names belong to the shape with ID n.
bool isSheetName(std::string_view name, int& id) {
  // Needs at least one character after the prefix, so `digits[0]` below exists.
  if (name.size() <= 6 || !sameName(name.substr(0, 6), "Sheet.")) return false;
  std::string_view digits = name.substr(6);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  // Nine digits fit an int, so `stoi` cannot overflow. A leading zero never occurs in a default
  // name, which makes "Sheet.07" an ordinary name.
  if (digits.size() > 9 || digits[0] == '0') return false;
  id = std::stoi(std::string(digits));
  return true;
}

// Makes a formula string literal, doubling the quotes inside: say "hi" becomes "say ""hi""".
std::string quotedText(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

// The shape is not yet listed for drawing and its sections are empty. The returned reference stays
// valid as more shapes are added, since the record lives on the heap and the map only holds its
// pointer.
ShapeRecord& DocumentModel::newShape(int containerId, int parent, bool group, bool oneD) {
  if (m_shapes.size() >= limits::kShapesPerFile) {
    fail(ErrorCode::BadArgument,
         "a document holds at most " + std::to_string(limits::kShapesPerFile) + " shapes");
  }
  auto record = std::make_unique<ShapeRecord>();
  ShapeRecord& shape = *record;
  shape.id = m_nextShapeId++;
  shape.group = group;
  shape.oneD = oneD;
  shape.style = m_styles.empty() ? std::string() : m_styles.front();
  shape.container = containerId;
  shape.parent = parent;
  addObjectCells(shape);
  m_shapes.emplace(shape.id, std::move(record));
  // Needs `shape.container` to be set, as the name goes into that container's index.
  indexName(shape, defaultName(shape.id));
  return shape;
}

// Replaces the shape's entry in the name index. The old name has to be erased, or it would still
// lead to this shape. Whether the new name is free is not checked here; `setName` does that first
// through `checkNameFree`.
void DocumentModel::indexName(ShapeRecord& shape, std::string name) {
  Container& place = container(shape.container);
  if (!shape.name.empty()) place.names.erase(shape.name);
  place.names.assign(name, shape.id);
  shape.name = std::move(name);
}

void DocumentModel::checkNameFree(const ShapeRecord& shape, std::string_view name) const {
  const Container& place = *m_containers.at(shape.container);
  const int owner = place.names.find(name);
  // Zero means nobody has the name. The shape's own name is accepted, so it can be respelled.
  if (owner != 0 && owner != shape.id) {
    fail(ErrorCode::BadArgument, "the name \"" + std::string(name) + "\" is already in use");
  }
  int id = 0;
  // Refused even when no shape has that ID yet: a later `newShape` would take the same name as its
  // default. With the next ID at 12, naming another shape "Sheet.12" would make the two clash.
  if (isSheetName(name, id) && id != shape.id) {
    fail(ErrorCode::BadArgument, "the name \"" + std::string(name) +
                                     "\" is reserved for the shape with ID " + std::to_string(id));
  }
}

void DocumentModel::addGeometry(ShapeRecord& shape) {
  SectionRecord& geometry = shape.sections[api::section::Geometry1];
  geometry.rows.push_back(newRow(shape.id, api::section::Geometry1, 0));
}

// Does not look for an existing entry, so a shape that is already listed must be detached first,
// as `bringToFront` does.
void DocumentModel::placeOnTop(ShapeRecord& shape) {
  std::vector<int>& list =
      shape.parent ? this->shape(shape.parent).members : container(shape.container).shapes;
  list.push_back(shape.id);
}

// Takes the shape out of its list and leaves the record and its `parent` as they are, so it can be
// listed again. An unlisted shape is no error.
void DocumentModel::detach(ShapeRecord& shape) {
  std::vector<int>& list =
      shape.parent ? this->shape(shape.parent).members : container(shape.container).shapes;
  list.erase(std::remove(list.begin(), list.end(), shape.id), list.end());
}

// LocPinX and LocPinY are formulas, so the local pin stays at the centre when the size changes.
// `drawLine` overwrites some of these values afterwards.
void DocumentModel::writeDefaults(ShapeRecord& shape, double pinX, double pinY, double width,
                                  double height) {
  std::vector<std::pair<CellId, std::string>> writes{
      {shape.object[cell::PinX], numberText(pinX)},
      {shape.object[cell::PinY], numberText(pinY)},
      {shape.object[cell::Width], numberText(width)},
      {shape.object[cell::Height], numberText(height)},
      {shape.object[cell::LocPinX], "Width*0.5"},
      {shape.object[cell::LocPinY], "Height*0.5"},
      {shape.object[cell::Angle], "0 deg"},
      {shape.object[cell::FlipX], "FALSE"},
      {shape.object[cell::FlipY], "FALSE"},
      {shape.object[cell::FillForegnd], "1"},
      {shape.object[cell::LinePattern], "1"},
      {shape.object[cell::LockFormat], "0"},
      {shape.object[cell::TheText], "\"\""},
  };
  setFormulas(writes, true);
}

void DocumentModel::writeText(ShapeRecord& shape) {
  setFormula(shape.object[cell::TheText], quotedText(shape.text), true);
}

int DocumentModel::drawRectangle(int containerId, double x1, double y1, double x2, double y2) {
  const Change change(*this, "Draw Rectangle", Undoing::Kept);
  container(containerId);
  ShapeRecord& shape = newShape(containerId, 0, false, false);
  m_history.keep(ShapeAdded{shape.id});
  addGeometry(shape);
  // The corners may come in any order: (4, 6) and (1, 2) give the pin (2.5, 4), width 3 and height
  // 4.
  writeDefaults(shape, (x1 + x2) / 2, (y1 + y2) / 2, std::abs(x2 - x1), std::abs(y2 - y1));
  placeOnTop(shape);
  return shape.id;
}

int DocumentModel::drawLine(int containerId, double x1, double y1, double x2, double y2) {
  const Change change(*this, "Draw Line", Undoing::Kept);
  container(containerId);
  ShapeRecord& shape = newShape(containerId, 0, false, true);
  m_history.keep(ShapeAdded{shape.id});
  addGeometry(shape);
  writeDefaults(shape, 0, 0, 0, 0);
  double degrees = std::atan2(y2 - y1, x2 - x1) * 180 / std::numbers::pi;
  // The ends are the input here, and the pin and width follow them by formula. A line from (0, 0)
  // to (3, 4) has width 5 and its pin at (1.5, 2); the height stays at the 0 written above.
  setFormulas({{shape.object[cell::BeginX], numberText(x1)},
               {shape.object[cell::BeginY], numberText(y1)},
               {shape.object[cell::EndX], numberText(x2)},
               {shape.object[cell::EndY], numberText(y2)},
               {shape.object[cell::PinX], "(BeginX+EndX)/2"},
               {shape.object[cell::PinY], "(BeginY+EndY)/2"},
               {shape.object[cell::Width], "SQRT((EndX-BeginX)^2+(EndY-BeginY)^2)"},
               {shape.object[cell::Angle], numberText(degrees) + " deg"}},
              true);
  placeOnTop(shape);
  return shape.id;
}

// Gives the shape and everything below it, parents before their members. The list grows while it
// is walked, hence the index instead of iterators. If 1 has members 2 and 3, and 2 has member 4,
// the result is 1, 2, 3, 4.
std::vector<int> DocumentModel::subtree(int id) {
  std::vector<int> ids{id};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const std::vector<int>& members = shape(ids[i]).members;
    ids.insert(ids.end(), members.begin(), members.end());
  }
  return ids;
}

void DocumentModel::deleteShape(int id) {
  const Change change(*this, "Delete", Undoing::Snapshot);
  ShapeRecord& top = shape(id);
  // Has to happen while the record exists, since it tells which list the shape is in.
  detach(top);
  Container& place = container(top.container);
  // The whole list of IDs is built before the first record is erased. The top shape comes first in
  // it, so `top` must not be used inside or after the loop.
  for (int member : subtree(id)) {
    ShapeRecord& record = shape(member);
    place.names.erase(record.name);
    for (CellId cell : record.object) dropCell(cell);
    for (auto& [number, section] : record.sections) {
      for (RowRecord& row : section.rows) removeRowCells(row);
    }
    m_shapes.erase(member);
    // Resets `m_lastFound` when it refers to the shape just erased, so it does not outlive the
    // record.
    if (m_lastFound.id == member) m_lastFound = {};
  }
}

void DocumentModel::setName(int id, std::string_view name) {
  const Change change(*this, "Rename", Undoing::Snapshot);
  ShapeRecord& record = shape(id);
  // An empty name brings back the default one. Shape 5 becomes "Sheet.5", which `checkNameFree`
  // lets through because the number is its own ID.
  std::string newName = name.empty() ? defaultName(id) : std::string(name);
  if (newName == record.name) return;
  if (!isUtf8(newName)) fail(ErrorCode::BadArgument, "a shape's name must be UTF-8 text");
  checkNameFree(record, newName);
  // Saved before `indexName` overwrites it, since `renameShape` needs both names to update the
  // formulas. It gets the cells of this container, the scope within which names are indexed.
  std::string oldName = record.name;
  indexName(record, newName);
  m_store.renameShape(oldName, newName, containerCells(record.container));
}

std::vector<CellId> DocumentModel::containerCells(int containerId) {
  std::vector<CellId> cells;
  for (int top : container(containerId).shapes) {
    for (int member : subtree(top)) {
      const ShapeRecord& record = shape(member);
      for (CellId cell : record.object) {
        // The object array can have slots without a cell. Rows have no such gaps, as `newRow`
        // fills each position, so they are taken whole below.
        if (cell != kNoCell) cells.push_back(cell);
      }
      for (const auto& [number, section] : record.sections) {
        for (const RowRecord& row : section.rows) {
          cells.insert(cells.end(), row.cells.begin(), row.cells.end());
        }
      }
    }
  }
  return cells;
}

void DocumentModel::setText(int id, std::string text) {
  const Change change(*this, "Text", Undoing::Snapshot);
  ShapeRecord& record = shape(id);
  if (text.size() > limits::kTextLength) {
    fail(ErrorCode::BadArgument,
         "a shape text longer than " + std::to_string(limits::kTextLength) + " characters");
  }
  std::string old = std::move(record.text);
  record.text = std::move(text);
  try {
    writeText(record);
  } catch (...) {
    // The text lives both in the record and in the TheText cell. If the cell cannot be written,
    // the old text is put back so that the two still agree.
    record.text = std::move(old);
    throw;
  }
}

void DocumentModel::setStyle(int id, std::string_view style) {
  const Change change(*this, "Style", Undoing::Snapshot);
  ShapeRecord& record = shape(id);
  const std::string* found = findStyle(style);
  if (!found) fail(ErrorCode::NotFound, "the document has no style \"" + std::string(style) + "\"");
  // Stores the document's own spelling of the style, not the caller's.
  record.style = *found;
}

void DocumentModel::sendToBack(int id) {
  const Change change(*this, "Send to Back", Undoing::Snapshot);
  ShapeRecord& record = shape(id);
  detach(record);
  std::vector<int>& list =
      record.parent ? shape(record.parent).members : container(record.container).shapes;
  // The front of the list is the bottom of the stack, as `placeOnTop` adds at the end.
  list.insert(list.begin(), id);
}

void DocumentModel::bringToFront(int id) {
  const Change change(*this, "Bring to Front", Undoing::Snapshot);
  ShapeRecord& record = shape(id);
  detach(record);
  placeOnTop(record);
}

// A missing or guarded cell is skipped without an error. A resize with a guarded Width therefore
// still changes the Height.
void DocumentModel::writeAsUser(ShapeRecord& shape, int cellIndex, double value) {
  CellId cell = shape.object[static_cast<std::size_t>(cellIndex)];
  if (cell == kNoCell || m_store.guarded(cell)) return;
  setFormula(cell, numberText(value), false);
}

void DocumentModel::resizeAsUser(int id, double width, double height) {
  const Change change(*this, "Resize", Undoing::Formulas);
  ShapeRecord& record = shape(id);
  // Written as a negated comparison so that NaN is refused along with negative sizes. Zero is
  // allowed.
  if (!(width >= 0) || !(height >= 0) || !std::isfinite(width) || !std::isfinite(height)) {
    fail(ErrorCode::BadArgument, "a size must be a finite number of inches, not negative");
  }
  writeAsUser(record, cell::Width, width);
  writeAsUser(record, cell::Height, height);
}

void DocumentModel::moveAsUser(int id, double pinX, double pinY) {
  const Change change(*this, "Move", Undoing::Formulas);
  ShapeRecord& record = shape(id);
  if (!std::isfinite(pinX) || !std::isfinite(pinY)) {
    fail(ErrorCode::BadArgument, "a position must be a finite number of inches");
  }
  if (record.oneD) {
    // A 1-D shape's pin follows its ends, which move by as much as the pin would.
    const double dx = pinX - number(record.object[cell::PinX]);
    const double dy = pinY - number(record.object[cell::PinY]);
    const double beginX = number(record.object[cell::BeginX]);
    const double beginY = number(record.object[cell::BeginY]);
    const double endX = number(record.object[cell::EndX]);
    const double endY = number(record.object[cell::EndY]);
    // The offsets were worked out before this first write, because the pin of a drawn line is
    // computed from its ends and shifts with them. A line from x = 0 to 4 has its pin at 2; moving
    // that to 5 gives dx = 3 and ends at 3 and 7. Writing the pin directly would replace its
    // formula.
    writeAsUser(record, cell::BeginX, beginX + dx);
    writeAsUser(record, cell::BeginY, beginY + dy);
    writeAsUser(record, cell::EndX, endX + dx);
    writeAsUser(record, cell::EndY, endY + dy);
    return;
  }
  writeAsUser(record, cell::PinX, pinX);
  writeAsUser(record, cell::PinY, pinY);
}

}  // namespace dvn::model::detail
