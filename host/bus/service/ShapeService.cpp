/*
 * Serves calls on single shapes: each method turns the peer's shape id into a handle through the
 * Registry, makes one call on it and passes the answer on. An unknown id, or one of another kind,
 * throws NotFound before any host object is touched. Results that are objects go through
 * Registry::add and reach the peer as ids; numbers, flags and texts are returned as they are. The
 * service keeps no state of its own beyond the scope.
 */
#include "host/bus/service/ShapeService.h"

#include "host/api/Shape.h"

namespace dvn::bus {

void ShapeService::bind(DispatchTable& table) {
  using S = ShapeService;
  // The strings are the names peers call by, so renaming a C++ method must leave them alone; a
  // method missing from this chain cannot be reached through the table.
  table.bind(kShape, this)
      .add("ID", &S::ID)
      .add("Name", &S::Name)
      .add("SetName", &S::SetName)
      .add("OneD", &S::OneD)
      .add("IsGroup", &S::IsGroup)
      .add("Parent", &S::Parent)
      .add("Style", &S::Style)
      .add("SetStyle", &S::SetStyle)
      .add("Text", &S::Text)
      .add("SetText", &S::SetText)
      .add("Duplicate", &S::Duplicate)
      .add("Delete", &S::Delete)
      .add("SendToBack", &S::SendToBack)
      .add("BringToFront", &S::BringToFront)
      .add("ResizeAsUser", &S::ResizeAsUser)
      .add("MoveAsUser", &S::MoveAsUser)
      .add("Cells", &S::Cells)
      .add("CellsSRC", &S::CellsSRC)
      .add("CellExists", &S::CellExists)
      .add("SectionExists", &S::SectionExists)
      .add("AddSection", &S::AddSection)
      .add("AddRow", &S::AddRow)
      .add("AddNamedRow", &S::AddNamedRow)
      .add("DeleteRow", &S::DeleteRow)
      .add("DeleteSection", &S::DeleteSection)
      .add("RowCount", &S::RowCount)
      .add("SetFormulas", &S::SetFormulas)
      .add("GetResults", &S::GetResults)
      .add("DoubleClick", &S::DoubleClick);
}

// The result is the host's own number for the shape, not the registry id that came in: registry id
// 7 may well answer 3.
int ShapeService::ID(std::uint64_t shape) {
  return registry().shape(shape)->ID();
}

std::string ShapeService::Name(std::uint64_t shape) {
  return registry().shape(shape)->Name();
}

void ShapeService::SetName(std::uint64_t shape, const std::string& name) {
  registry().shape(shape)->SetName(name);
}

bool ShapeService::OneD(std::uint64_t shape) {
  return registry().shape(shape)->OneD();
}

bool ShapeService::IsGroup(std::uint64_t shape) {
  return registry().shape(shape)->IsGroup();
}

// A null parent becomes 0; a parent the peer already holds comes back under the id it has.
std::uint64_t ShapeService::Parent(std::uint64_t shape) {
  return registry().add(registry().shape(shape)->Parent());
}

std::string ShapeService::Style(std::uint64_t shape) {
  return registry().shape(shape)->Style();
}

void ShapeService::SetStyle(std::uint64_t shape, const std::string& styleName) {
  registry().shape(shape)->SetStyle(styleName);
}

std::string ShapeService::Text(std::uint64_t shape) {
  return registry().shape(shape)->Text();
}

void ShapeService::SetText(std::uint64_t shape, const std::string& text) {
  registry().shape(shape)->SetText(text);
}

// The copy is registered before the answer goes out, so the peer can call it at once under the
// returned id.
std::uint64_t ShapeService::Duplicate(std::uint64_t shape) {
  return registry().add(registry().shape(shape)->Duplicate());
}

// The registry entry stays: the id still resolves to the old handle afterwards, and what a further
// call does is up to the host object.
void ShapeService::Delete(std::uint64_t shape) {
  registry().shape(shape)->Delete();
}

void ShapeService::SendToBack(std::uint64_t shape) {
  registry().shape(shape)->SendToBack();
}

void ShapeService::BringToFront(std::uint64_t shape) {
  registry().shape(shape)->BringToFront();
}

void ShapeService::ResizeAsUser(std::uint64_t shape, double width, double height) {
  registry().shape(shape)->ResizeAsUser(width, height);
}

void ShapeService::MoveAsUser(std::uint64_t shape, double pinX, double pinY) {
  registry().shape(shape)->MoveAsUser(pinX, pinY);
}

// Asking twice for one cell gives two ids, say 12 and 13, and each keeps its own entry until
// releaseCell is called with it.
std::uint64_t ShapeService::Cells(std::uint64_t shape, const std::string& name) {
  return registry().add(registry().shape(shape)->Cells(name));
}

std::uint64_t ShapeService::CellsSRC(std::uint64_t shape, int section, int row, int cell) {
  return registry().add(registry().shape(shape)->CellsSRC(section, row, cell));
}

bool ShapeService::CellExists(std::uint64_t shape, const std::string& name, int flags) {
  return registry().shape(shape)->CellExists(name, flags);
}

bool ShapeService::SectionExists(std::uint64_t shape, int section, int flags) {
  return registry().shape(shape)->SectionExists(section, flags);
}

int ShapeService::AddSection(std::uint64_t shape, int section) {
  return registry().shape(shape)->AddSection(section);
}

int ShapeService::AddRow(std::uint64_t shape, int section, int row, int tag) {
  return registry().shape(shape)->AddRow(section, row, tag);
}

int ShapeService::AddNamedRow(std::uint64_t shape, int section, const std::string& name, int tag) {
  return registry().shape(shape)->AddNamedRow(section, name, tag);
}

void ShapeService::DeleteRow(std::uint64_t shape, int section, int row) {
  registry().shape(shape)->DeleteRow(section, row);
}

void ShapeService::DeleteSection(std::uint64_t shape, int section) {
  registry().shape(shape)->DeleteSection(section);
}

int ShapeService::RowCount(std::uint64_t shape, int section) {
  return registry().shape(shape)->RowCount(section);
}

// Works on many cells in one call without registering any, so the peer has no ids to release. The
// two lists go on as they came; their lengths are not compared here.
void ShapeService::SetFormulas(std::uint64_t shape, const std::vector<WireSrc>& cells,
                               const std::vector<std::string>& formulas, int flags) {
  registry().shape(shape)->SetFormulas(cells, formulas, flags);
}

// Like SetFormulas, it addresses cells by WireSrc values and not by cell ids.
std::vector<WireResult> ShapeService::GetResults(std::uint64_t shape,
                                                 const std::vector<WireSrc>& cells, int flags,
                                                 const std::vector<int>& units) {
  return registry().shape(shape)->GetResults(cells, flags, units);
}

void ShapeService::DoubleClick(std::uint64_t shape) {
  registry().shape(shape)->DoubleClick();
}

}  // namespace dvn::bus
