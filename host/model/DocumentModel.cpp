/*
 * Creates a document's pages and masters, finds its shapes, hands out cells, writes formulas and
 * answers the cell store when a formula names a cell. The store knows cells as bare IDs, so
 * m_owners, indexed by the same IDs, says which shape a cell belongs to. References start from
 * there: the referring cell gives its shape, the shape gives its page or master, and other shapes
 * are looked up by name in it. When the store refuses a write, the error is reworded with the
 * names of the shape and cell.
 */
#include "host/model/DocumentModel.h"

#include <algorithm>

#include "host/formula/Excerpt.h"
#include "host/formula/Units.h"
#include "host/model/CellLayout.h"
#include "host/model/Failure.h"
#include "host/model/NameText.h"

namespace dvn::model::detail {

using api::ErrorCode;
using formula::CellId;
using formula::kNoCell;

// Scopes may nest: a placeholder that is already there is shared, and the scope that made it
// removes it. An inner scope must leave it, since the outer one still binds references to it.
DocumentModel::LenientReferences::LenientReferences(DocumentModel& doc) : m_doc(doc) {
  if (doc.m_placeholder != kNoCell) return;
  doc.m_placeholder = doc.m_store.add();
  m_owner = true;
}

DocumentModel::LenientReferences::~LenientReferences() {
  if (!m_owner) return;
  m_doc.m_store.remove(m_doc.m_placeholder);
  m_doc.m_placeholder = kNoCell;
}

DocumentModel::DocumentModel(int serial, api::DocumentType type)
    : m_serial(serial), m_type(type), m_store(*this) {}

DocumentModel::~DocumentModel() = default;

std::unique_ptr<DocumentModel> DocumentModel::create(int serial, api::DocumentType type) {
  auto doc = std::make_unique<DocumentModel>(serial, type);
  doc->m_styles = {"Normal", "Text Only", "None"};
  if (type == api::DocumentType::Drawing) doc->addPage("Page-1");
  return doc;
}

int DocumentModel::newContainer(ContainerKind kind, std::string name) {
  auto container = std::make_unique<Container>();
  container->id = m_nextContainerId++;
  container->kind = kind;
  container->name = std::move(name);
  int id = container->id;
  m_containers.emplace(id, std::move(container));
  return id;
}

int DocumentModel::addPage(std::string name) {
  int id = newContainer(ContainerKind::Page, std::move(name));
  m_pages.push_back(id);
  return id;
}

int DocumentModel::addMaster(std::string name) {
  int id = newContainer(ContainerKind::Master, std::move(name));
  m_masters.push_back(id);
  return id;
}

Container& DocumentModel::container(int id) {
  auto found = m_containers.find(id);
  if (found == m_containers.end()) fail(ErrorCode::NotFound, "the page or master no longer exists");
  return *found->second;
}

// The pointer leads into m_styles and must not be kept across a change to that list.
const std::string* DocumentModel::findStyle(std::string_view name) const {
  for (const std::string& style : m_styles) {
    if (sameName(style, name)) return &style;
  }
  return nullptr;
}

// Formulas are written and resolved shape by shape, so the last shape found is kept at hand.
ShapeRecord* DocumentModel::findShape(int id) {
  // The null test matters for ID 0, which the empty cache also holds.
  if (id == m_lastFound.id && m_lastFound.shape) return m_lastFound.shape;
  auto found = m_shapes.find(id);
  if (found == m_shapes.end()) return nullptr;
  m_lastFound = {id, found->second.get()};
  return m_lastFound.shape;
}

ShapeRecord& DocumentModel::shape(int id) {
  ShapeRecord* record = findShape(id);
  if (!record) fail(ErrorCode::NotFound, "the shape no longer exists");
  return *record;
}

const std::vector<int>& DocumentModel::siblingsOf(const ShapeRecord& shape) {
  return shape.parent ? this->shape(shape.parent).members : container(shape.container).shapes;
}

ShapeRecord* DocumentModel::findByName(int containerId, std::string_view name, int within) {
  Container& place = container(containerId);
  const int id = place.names.find(name);
  if (id == 0) return nullptr;
  // Looked up apart from findShape, whose last answer stays the shape references come from.
  auto named = m_shapes.find(id);
  ShapeRecord* record = named == m_shapes.end() ? nullptr : named->second.get();
  if (!record || within == 0) return record;
  // Climbs parent by parent, so a shape nested deeper in the group also counts. For a shape in
  // group 7 inside group 4 and `within` 4, the first step sees 7 and the second sees 4. A group
  // does not count as inside itself.
  for (ShapeRecord* up = record; up->parent; up = &shape(up->parent)) {
    if (up->parent == within) return record;
  }
  return nullptr;
}

// The IDs run on without gaps, which addObjectCells relies on when it counts up from the first.
// Each cell gets a fresh stamp, so a handle to an earlier cell with the same ID no longer matches.
CellId DocumentModel::newCells(int shapeId, std::size_t count) {
  const CellId first = m_store.add(count);
  const std::size_t end = static_cast<std::size_t>(first) + count;
  if (end > m_owners.size()) m_owners.resize(end);
  for (std::size_t cell = first; cell < end; ++cell) m_owners[cell] = {shapeId, m_nextStamp++};
  return first;
}

// The shape's object cells, its 1-D cells only when it is 1-D.
void DocumentModel::addObjectCells(ShapeRecord& shape) {
  std::size_t count = 0;
  // Uses the same test as the loop below. The two must agree, or cells would be left over or IDs
  // used that were not made for this shape.
  for (int i = 0; i < api::cell::ObjectCount; ++i) count += !isOneDCell(i) || shape.oneD;
  CellId next = newCells(shape.id, count);
  for (int i = 0; i < api::cell::ObjectCount; ++i) {
    shape.object[static_cast<std::size_t>(i)] = (isOneDCell(i) && !shape.oneD) ? kNoCell : next++;
  }
  m_store.setEventCell(shape.object[api::cell::EventDblClick], true);
}

// Accepts kNoCell, so the missing 1-D cells of a 2-D shape can be passed as they are. Clearing the
// owner makes cellIsCurrent reject handles taken before.
void DocumentModel::dropCell(CellId cell) {
  if (cell == kNoCell) return;
  m_store.remove(cell);
  if (cell < m_owners.size()) m_owners[cell] = {};
}

bool DocumentModel::cellIsCurrent(int shapeId, CellId cell, std::uint32_t stamp) const {
  return cell < m_owners.size() && m_owners[cell].shape == shapeId && m_owners[cell].stamp == stamp;
}

// 0 stands for no stamp: dropped cells hold it, and the counter starts at 1.
std::uint32_t DocumentModel::stampOf(CellId cell) const {
  return cell < m_owners.size() ? m_owners[cell].stamp : 0;
}

CellId DocumentModel::findCell(const ShapeRecord& shape, std::string_view name) const {
  std::optional<CellName> parsed = parseCellName(name);
  if (!parsed) return kNoCell;
  if (parsed->rowName.empty()) return cellAt(shape, parsed->section, parsed->row, parsed->cell);
  auto section = shape.sections.find(parsed->section);
  if (section == shape.sections.end()) return kNoCell;
  for (const RowRecord& row : section->second.rows) {
    if (sameName(row.name, parsed->rowName))
      return row.cells[static_cast<std::size_t>(parsed->cell)];
  }
  return kNoCell;
}

// The object section is kept apart from `sections` and has one row, 0. kNoCell comes back for a
// place out of range and also for a 1-D cell of a 2-D shape.
CellId DocumentModel::cellAt(const ShapeRecord& shape, int section, int row, int cell) const {
  if (section == api::section::Object) {
    if (row != 0 || cell < 0 || cell >= api::cell::ObjectCount) return kNoCell;
    return shape.object[static_cast<std::size_t>(cell)];
  }
  auto found = shape.sections.find(section);
  if (found == shape.sections.end()) return kNoCell;
  const std::vector<RowRecord>& rows = found->second.rows;
  if (row < 0 || row >= static_cast<int>(rows.size())) return kNoCell;
  const std::vector<CellId>& cells = rows[static_cast<std::size_t>(row)].cells;
  if (cell < 0 || cell >= static_cast<int>(cells.size())) return kNoCell;
  return cells[static_cast<std::size_t>(cell)];
}

// Searches cell by cell through the shape's own lists. The cell must be a real one: kNoCell would
// match an unused 1-D slot of a 2-D shape.
std::optional<CellPlace> DocumentModel::placeOf(const ShapeRecord& shape, CellId cell) const {
  for (std::size_t i = 0; i < shape.object.size(); ++i) {
    if (shape.object[i] == cell) return CellPlace{api::section::Object, 0, static_cast<int>(i)};
  }
  for (const auto& [number, section] : shape.sections) {
    for (std::size_t r = 0; r < section.rows.size(); ++r) {
      const std::vector<CellId>& cells = section.rows[r].cells;
      auto found = std::find(cells.begin(), cells.end(), cell);
      if (found != cells.end()) {
        return CellPlace{number, static_cast<int>(r), static_cast<int>(found - cells.begin())};
      }
    }
  }
  return std::nullopt;
}

std::string DocumentModel::cellName(const ShapeRecord& shape, CellId cell) const {
  std::optional<CellPlace> place = placeOf(shape, cell);
  if (!place) return {};
  std::string_view rowName;
  if (place->section != api::section::Object) {
    rowName = shape.sections.at(place->section).rows[static_cast<std::size_t>(place->row)].name;
  }
  return formatCellName(place->section, place->row, rowName, place->cell);
}

double DocumentModel::number(CellId cell) const {
  const formula::Value& value = m_store.value(cell);
  bool numeric =
      value.kind == formula::Value::Kind::Number || value.kind == formula::Value::Kind::Bool;
  return numeric ? value.number : 0;
}

void DocumentModel::refuse(CellId cell, std::string_view formula,
                           const std::exception& error) const {
  const CellOwner& owner = m_owners[cell];
  auto found = m_shapes.find(owner.shape);
  std::string where = found == m_shapes.end()
                          ? std::string("the cell")
                          : found->second->name + "!" + cellName(*found->second, cell);
  if (dynamic_cast<const formula::GuardedError*>(&error)) {
    fail(ErrorCode::Guarded, where + " is guarded: only a forced write changes it");
  }
  fail(ErrorCode::BadFormula, "the formula \"" + formula::excerpt(formula) + "\" for " + where +
                                  " is refused: " + error.what());
}

void DocumentModel::setFormula(CellId cell, std::string_view universal, bool force,
                               std::string_view typed) {
  const Change change(*this, "Formula", Undoing::Formulas);
  // Taken before the store overwrites it, or undo would get the new text.
  if (m_history.recording()) keepFormula(cell, m_store.formula(cell));
  const std::string_view shown = typed.empty() ? universal : typed;
  try {
    m_store.setFormula(cell, universal, force);
  } catch (const formula::GuardedError& error) {
    refuse(cell, shown, error);
  } catch (const formula::FormulaError& error) {
    refuse(cell, shown, error);
  }
}

void DocumentModel::setFormulas(const std::vector<std::pair<CellId, std::string>>& writes,
                                bool force) {
  const Change change(*this, "Formulas", Undoing::Formulas);
  std::vector<std::pair<CellId, std::string>> before;
  before.reserve(writes.size());
  m_store.beginBatch();
  try {
    for (const auto& [cell, text] : writes) {
      before.emplace_back(cell, m_store.formula(cell));
      setFormula(cell, text, force);
    }
  } catch (...) {
    // The last entry belongs to the refused write, whose cell did not change.
    before.pop_back();
    // An old formula may itself refer to a missing cell; the placeholder lets it be written again.
    LenientReferences lenient(*this);
    // Backwards, because a cell may be written twice. If it held "1" and got "2" and then "3", the
    // saved texts are "1" and "2": restoring "2" and then "1" ends where it began, while going
    // forwards would end at "2". The writes are forced, so a guard does not stop them.
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
      m_store.setFormula(it->first, it->second, true);
    }
    m_store.endBatch();
    throw;
  }
  m_store.endBatch();
}

// Outside a LenientReferences scope m_placeholder is kNoCell, so a name that is not found stays
// unresolved.
CellId DocumentModel::resolve(CellId from, std::string_view shapeName, std::string_view cell) {
  ShapeRecord* target = referredShape(from, shapeName);
  CellId found = target ? findCell(*target, cell) : kNoCell;
  return found == kNoCell ? m_placeholder : found;
}

// A cell name of a fixed place, packed: a flag, then section, row and cell. Names of named
// rows are looked up by name each time.
std::uint64_t DocumentModel::cellKey(std::string_view cell) {
  std::optional<CellName> parsed = parseCellName(cell);
  if (!parsed || !parsed->rowName.empty()) return 0;
  // The section starts at bit 40, the row at bit 8 and the cell at bit 0: row 2, cell 3 gives 2 *
  // 256 + 3 = 515 in the lower 40 bits. The flag keeps the key of section, row and cell 0 apart
  // from the 0 returned for a name that has no key.
  return std::uint64_t{1} << 63 | static_cast<std::uint64_t>(parsed->section) << 40 |
         static_cast<std::uint64_t>(parsed->row) << 8 | static_cast<std::uint64_t>(parsed->cell);
}

// Undoes the packing of cellKey; the 16-bit mask for the section cuts off the flag. The key holds
// no shape, so one key serves different target shapes.
CellId DocumentModel::resolveKey(CellId from, std::string_view shapeName, std::uint64_t key) {
  ShapeRecord* target = referredShape(from, shapeName);
  const auto section = static_cast<int>(key >> 40 & 0xFFFF);
  const auto row = static_cast<int>(key >> 8 & 0xFFFFFFFF);
  const auto cell = static_cast<int>(key & 0xFF);
  CellId found = target ? cellAt(*target, section, row, cell) : kNoCell;
  return found == kNoCell ? m_placeholder : found;
}

// Names are looked up on the page or master of the referring cell's shape, so a reference does not
// reach a shape on another one.
ShapeRecord* DocumentModel::referredShape(CellId from, std::string_view shapeName) {
  if (from >= m_owners.size()) return nullptr;
  ShapeRecord* origin = findShape(m_owners[from].shape);
  if (!origin || shapeName.empty()) return origin;
  return findByName(origin->container, shapeName);
}

// Does nothing when no handler is set or the cell's shape is gone: such a command is dropped
// without an error.
void DocumentModel::command(CellId from, std::string_view function,
                            std::span<const formula::Value> args) {
  if (!m_commandHandler || from >= m_owners.size()) return;
  if (ShapeRecord* origin = findShape(m_owners[from].shape)) {
    m_commandHandler(*origin, function, args);
  }
}

}  // namespace dvn::model::detail
