/*
 * Records what an edit did to a document and takes it back again. A Change object brackets the
 * edit: its constructor begins a change in the history, the edit adds entries or a snapshot, and
 * its destructor ends it, reporting whether an exception is on its way out. To undo, revert walks
 * the entries backwards and undoEntry reverses them one at a time. Entries refer to shapes by id
 * and to masters by name, so a target that has gone is passed over.
 */
#include <exception>
#include <variant>

#include "host/model/DocumentModel.h"

namespace dvn::model::detail {

using formula::CellId;
using formula::kNoCell;

DocumentModel::Change::Change(DocumentModel& doc, const char* name, Undoing undoing)
    : m_doc(doc), m_exceptions(std::uncaught_exceptions()) {
  std::optional<std::string> before;
  // Taken before beginChange: if the snapshot throws, no change has been begun, and the destructor
  // that would end one does not run for a half-built object.
  if (undoing == Undoing::Snapshot && doc.m_history.needsSnapshot()) before = doc.snapshot();
  doc.m_history.beginChange(name);
  if (before) doc.m_history.keepSnapshot(std::move(*before));
}

// Lets an edit already under way keep a whole copy; call it before altering anything, as it
// captures the state of that moment.
void DocumentModel::keepSnapshot() {
  if (m_history.recording() && m_history.needsSnapshot()) m_history.keepSnapshot(snapshot());
}

DocumentModel::Change::~Change() {
  // Compares with the count at construction, so a Change made during unwinding, at count 1, is
  // failed only if the count reaches 2.
  m_doc.m_history.endChange(std::uncaught_exceptions() > m_exceptions);
}

void DocumentModel::trigger(CellId cell) {
  const Change change(*this, "Double-click", Undoing::Formulas);
  m_store.trigger(cell);
}

void DocumentModel::keepFormula(CellId cell, std::string_view before) {
  if (!m_history.recording() || cell >= m_owners.size()) return;
  const ShapeRecord* owner = findShape(m_owners[cell].shape);
  if (!owner) return;
  const std::optional<CellPlace> place = placeOf(*owner, cell);
  if (!place) return;
  // Stores the cell's place instead of its CellId; undoEntry finds the cell again with cellAt.
  m_history.keep(
      FormulaChange{owner->id, place->section, place->row, place->cell, std::string(before)});
}

void DocumentModel::setfWriting(CellId cell, std::string_view before) {
  keepFormula(cell, before);
}

void DocumentModel::revert(const std::vector<UndoEntry>& entries) {
  // Keeps the writes made while undoing from being recorded as fresh changes.
  const UndoHistory::Pause pause(m_history);
  LenientReferences lenient(*this);
  m_store.beginBatch();
  // Newest first: if a shape was added and a formula in it then changed, the formula is restored
  // before the shape is deleted.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) undoEntry(*entry);
  m_store.endBatch();
}

void DocumentModel::undoEntry(const UndoEntry& entry) {
  if (const auto* change = std::get_if<FormulaChange>(&entry)) {
    const ShapeRecord* owner = findShape(change->shape);
    const CellId cell =
        owner ? cellAt(*owner, change->section, change->row, change->cell) : kNoCell;
    if (cell != kNoCell) m_store.setFormula(cell, change->before, true);
  } else if (const auto* added = std::get_if<ShapeAdded>(&entry)) {
    if (findShape(added->shape)) deleteShape(added->shape);
  } else if (const auto* row = std::get_if<RowAppended>(&entry)) {
    ShapeRecord* owner = findShape(row->shape);
    if (!owner) return;
    auto section = owner->sections.find(row->section);
    if (section == owner->sections.end() || section->second.rows.empty()) return;
    // Appended rows are undone from the end, so the last row is the one to drop. Its cells go
    // first, while the row still lists them.
    removeRowCells(section->second.rows.back());
    section->second.rows.pop_back();
    if (row->sectionAdded && section->second.rows.empty()) owner->sections.erase(section);
  } else if (const auto* master = std::get_if<MasterAdded>(&entry)) {
    if (const int id = findMaster(master->name)) removeMaster(id);
  } else if (const auto* made = std::get_if<GroupMade>(&entry)) {
    ungroupAsBefore(*made);
  } else if (const auto* empty = std::get_if<SectionAdded>(&entry)) {
    ShapeRecord* owner = findShape(empty->shape);
    if (!owner) return;
    auto section = owner->sections.find(empty->section);
    if (section != owner->sections.end() && section->second.rows.empty())
      owner->sections.erase(section);
  }
}

void DocumentModel::ungroupAsBefore(const GroupMade& made) {
  ShapeRecord* group = findShape(made.group);
  if (!group) return;
  for (int member : group->members) {
    if (ShapeRecord* record = findShape(member)) record->parent = made.parent;
  }
  // Emptied before the deletion, so the group no longer lists the members that were just handed to
  // its former parent.
  group->members.clear();
  deleteShape(made.group);
  ShapeRecord* parent = made.parent ? findShape(made.parent) : nullptr;
  if (made.parent && !parent) return;
  std::vector<int>& list = parent ? parent->members : container(made.container).shapes;
  // Rebuilt from the saved order: if 4 and 6 of the list 4, 5, 6 were grouped, it reads 4, 5, 6
  // again, less any shape that no longer exists.
  list.clear();
  for (int id : made.list) {
    if (findShape(id)) list.push_back(id);
  }
}

bool DocumentModel::editingMaster() const {
  for (const auto& [id, container] : m_containers) {
    if (container->kind == ContainerKind::MasterCopy) return true;
  }
  return false;
}

}  // namespace dvn::model::detail
