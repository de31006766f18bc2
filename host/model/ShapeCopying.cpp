/*
 * Copies shapes, with their members, inside a document, from another document, or between a master
 * and its editable copy. The work has two passes: `copyShape` creates the records and collects
 * pairs of source and target cells plus a map from old to new names, then `copyFormulas` fills the
 * cells. Formulas wait until the shapes exist because they may refer to a shape that is copied
 * later. The top copies are not listed in their container or parent by `copyShape`; its callers do
 * that.
 */
#include "host/model/CellLayout.h"
#include "host/model/DocumentModel.h"
#include "host/model/Failure.h"
#include "host/model/NameText.h"
#include "host/model/ReferenceRenaming.h"

namespace dvn::model::detail {

using api::ErrorCode;
using formula::CellId;
using formula::kNoCell;

namespace {

using CellPairs = std::vector<std::pair<CellId, CellId>>;

}  // namespace

// Recurses through the members, adding to the same `cells` and `renames`, so one formula pass
// covers the whole tree. With `keepNames` false the copy keeps the default name from `newShape`.
// No formulas are written here.
int DocumentModel::copyShape(const DocumentModel& from, int id, int containerId, int parent,
                             bool keepNames, CellPairs& cells,
                             std::unordered_map<std::string, std::string>& renames) {
  const ShapeRecord& original = *from.m_shapes.at(id);
  ShapeRecord& copy = newShape(containerId, parent, original.group, original.oneD);
  if (keepNames) indexName(copy, original.name);
  renames[nameKey(original.name)] = copy.name;
  copy.style = original.style;
  copy.text = original.text;
  copy.master = original.master;
  for (std::size_t i = 0; i < original.object.size(); ++i) {
    // Slots without a cell in the original have nothing to copy.
    if (original.object[i] != kNoCell) cells.emplace_back(original.object[i], copy.object[i]);
  }
  for (const auto& [number, section] : original.sections) {
    SectionRecord& target = copy.sections[number];
    for (const RowRecord& row : section.rows) {
      RowRecord added = newRow(copy.id, number, row.tag);
      added.name = row.name;
      for (std::size_t i = 0; i < row.cells.size(); ++i)
        cells.emplace_back(row.cells[i], added.cells[i]);
      target.rows.push_back(std::move(added));
    }
  }
  int copyId = copy.id;
  std::vector<int> members = original.members;
  for (int member : members) {
    int memberCopy = copyShape(from, member, containerId, copyId, keepNames, cells, renames);
    // The recursive call leaves listing to its caller, so the member is added here, in the
    // original order.
    shape(copyId).members.push_back(memberCopy);
  }
  return copyId;
}

// References to copied shapes are pointed at the copies; others stay as they are. If Sheet.3 was
// copied as Sheet.7, "Sheet.3!Width" becomes "Sheet.7!Width".
void DocumentModel::copyFormulas(const DocumentModel& from, const CellPairs& cells,
                                 const std::unordered_map<std::string, std::string>& renames) {
  LenientReferences lenient(*this);
  m_store.beginBatch();
  try {
    for (const auto& [source, to] : cells) {
      const std::string& text = from.m_store.formula(source);
      // A cell with an empty formula is skipped, so the target keeps its state from creation.
      if (!text.empty()) m_store.setFormula(to, renameReferences(text, renames), true);
    }
  } catch (...) {
    // The batch has to be closed on failure too, or the store would be left inside it.
    m_store.endBatch();
    throw;
  }
  m_store.endBatch();
}

int DocumentModel::duplicate(int id) {
  const Change change(*this, "Duplicate", Undoing::Kept);
  const ShapeRecord& original = shape(id);
  CellPairs cells;
  std::unordered_map<std::string, std::string> renames;
  int copy = copyShape(*this, id, original.container, original.parent, false, cells, renames);
  m_history.keep(ShapeAdded{copy});
  try {
    copyFormulas(*this, cells, renames);
  } catch (const std::exception& error) {
    // The copy is not in any list yet. `deleteShape` copes with that, as detaching an unlisted
    // shape removes nothing.
    deleteShape(copy);
    fail(ErrorCode::Failed, "the shape could not be copied: " + std::string(error.what()));
  }
  placeOnTop(shape(copy));
  return copy;
}

std::vector<int> DocumentModel::copyShapesFrom(const DocumentModel& from,
                                               const std::vector<int>& ids, int containerId) {
  const Change change(*this, "Paste", Undoing::Kept);
  container(containerId);
  CellPairs cells;
  // One map serves all pasted shapes, so references between them lead to the copies and not to the
  // originals.
  std::unordered_map<std::string, std::string> renames;
  std::vector<int> copies;
  // Remembers how many masters there were, so that a failed paste can remove those added since.
  const std::size_t masters = m_masters.size();
  try {
    for (int id : ids) {
      copies.push_back(copyShape(from, id, containerId, 0, false, cells, renames));
      m_history.keep(ShapeAdded{copies.back()});
    }
    copyFormulas(from, cells, renames);
    if (&from != this) relinkCopies(from, copies);
  } catch (const std::exception& error) {
    for (int copy : copies) deleteShape(copy);
    removeMastersAfter(masters);
    fail(ErrorCode::Failed, "the shapes could not be copied: " + std::string(error.what()));
  }
  // Placed in the order of `ids`, so the last one ends up topmost.
  for (int copy : copies) placeOnTop(shape(copy));
  return copies;
}

int DocumentModel::openMasterCopy(int master) {
  Container& source = container(master);
  if (source.kind != ContainerKind::Master) fail(ErrorCode::BadArgument, "not a master");
  int copyId = newContainer(ContainerKind::MasterCopy, source.name);
  container(copyId).original = master;
  CellPairs cells;
  std::unordered_map<std::string, std::string> renames;
  std::vector<int> tops = source.shapes;
  for (int top : tops) {
    int copy = copyShape(*this, top, copyId, 0, true, cells, renames);
    container(copyId).shapes.push_back(copy);
  }
  // The copies keep their names in a container of their own, so the references need no renaming
  // and the map is left empty.
  copyFormulas(*this, cells, {});
  return copyId;
}

void DocumentModel::closeMasterCopy(int copyId) {
  const Change change(*this, "Edit Master", Undoing::Snapshot);
  Container& copy = container(copyId);
  if (copy.kind != ContainerKind::MasterCopy) {
    fail(ErrorCode::BadArgument, "only an opened copy of a master can be closed");
  }
  Container& master = container(copy.original);
  // A copy of the list, because `deleteShape` removes each shape from `master.shapes` during the
  // loop.
  std::vector<int> old = master.shapes;
  for (int top : old) deleteShape(top);
  for (int top : copy.shapes) {
    // Members at every depth carry the container's ID, so the whole subtree is moved to the
    // master, not just its top shape. This comes before the list is moved out of `copy`.
    for (int member : subtree(top)) shape(member).container = master.id;
  }
  master.shapes = std::move(copy.shapes);
  master.names = std::move(copy.names);
  // Destroys the container that `copy` refers to, so this has to be the last step.
  m_containers.erase(copyId);
}

}  // namespace dvn::model::detail
