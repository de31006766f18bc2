/*
 * Adds, deletes and renames the rows and sections of a shape. Section layouts decide how many
 * cells a row has and whether rows carry names, and an unknown section is refused through
 * `layoutOf`. Where existing rows shift or change name, the cell names are captured with
 * `cellNames` before the edit and handed to `keepReferencesTo` after it, so that formulas can
 * follow. Appending a row moves nothing, so it skips that step and is kept in the history as a
 * small entry.
 */
#include <algorithm>
#include <numeric>

#include "host/model/CellLayout.h"
#include "host/model/DocumentModel.h"
#include "host/model/Failure.h"
#include "host/model/NameText.h"

namespace dvn::model::detail {

using api::ErrorCode;
using formula::CellId;

namespace {

// Also serves as the check for a valid section: `sectionOf` and `deleteSection` call it just for
// the failure it raises.
const SectionLayout& layoutOf(int section) {
  const SectionLayout* layout = findSection(section);
  if (!layout) {
    fail(
        ErrorCode::BadArgument,
        "there is no section " + std::to_string(section) +
            (section == api::section::Object ? " to change: the shape's own cells are fixed" : ""));
  }
  return *layout;
}

const RowRecord* findRow(const SectionRecord& section, std::string_view name) {
  for (const RowRecord& row : section.rows) {
    if (sameName(row.name, name)) return &row;
  }
  return nullptr;
}

}  // namespace

// Builds a row with one new cell per layout entry, but does not attach it; the caller puts it into
// a section. `newCells` gives the first of a run of consecutive IDs, so three cells starting at 40
// become 40, 41 and 42.
RowRecord DocumentModel::newRow(int shapeId, int section, int tag) {
  const SectionLayout& layout = layoutOf(section);
  RowRecord row;
  row.tag = tag;
  const CellId first = newCells(shapeId, layout.cells.size());
  row.cells.resize(layout.cells.size());
  std::iota(row.cells.begin(), row.cells.end(), first);
  // Cell 0 of an Actions row is the one `ShapeObject::chooseAction` triggers.
  if (section == api::section::Actions) m_store.setEventCell(row.cells[0], true);
  return row;
}

void DocumentModel::removeRowCells(RowRecord& row) {
  for (CellId cell : row.cells) dropCell(cell);
  row.cells.clear();
}

SectionRecord& DocumentModel::sectionOf(ShapeRecord& shape, int section) {
  // The check has to come first, since the lookup below creates the section when it is missing.
  layoutOf(section);
  return shape.sections[section];
}

// The Object section holds the shape's own cells and is not kept in `sections`, so it counts as
// present without a lookup.
bool DocumentModel::sectionExists(const ShapeRecord& shape, int section) const {
  return section == api::section::Object || shape.sections.count(section) > 0;
}

int DocumentModel::addSection(int shapeId, int section) {
  const Change change(*this, "Add Section", Undoing::Kept);
  ShapeRecord& record = shape(shapeId);
  // Must be read before `sectionOf`, which creates the section and would make this false every
  // time. Adding a section that is already there changes nothing and leaves no history entry.
  const bool added = !sectionExists(record, section);
  sectionOf(record, section);
  if (added) m_history.keep(SectionAdded{shapeId, section});
  return section;
}

int DocumentModel::addRow(int shapeId, int section, int row, int tag) {
  const Change change(*this, "Add Row", Undoing::Kept);
  ShapeRecord& record = shape(shapeId);
  const SectionLayout& layout = layoutOf(section);
  if (row < 0 && row != api::kAppendRow) {
    fail(ErrorCode::BadArgument, "row " + std::to_string(row) + " is not a place for a new row");
  }
  const bool sectionAdded = !sectionExists(record, section);
  // The cells are made before the section is, so a failure here leaves no empty section behind.
  RowRecord added = newRow(shapeId, section, tag);
  SectionRecord& target = sectionOf(record, section);
  std::vector<RowRecord>& rows = target.rows;
  if (layout.namedRows) {
    // Starts at the row count plus one and climbs past names in use. With rows Row_1 and Row_3, n
    // starts at 3, which is taken, so the new row is Row_4.
    int n = static_cast<int>(rows.size()) + 1;
    while (findRow(target, "Row_" + std::to_string(n))) ++n;
    added.name = "Row_" + std::to_string(n);
  }
  // A place beyond the end means append: with two rows, 5 becomes index 2, while 1 inserts before
  // the second row.
  int index = (row == api::kAppendRow || row >= static_cast<int>(rows.size()))
                  ? static_cast<int>(rows.size())
                  : row;
  if (index == static_cast<int>(rows.size())) {
    rows.push_back(std::move(added));
    m_history.keep(RowAppended{shapeId, section, sectionAdded});
    return index;
  }
  // Rows move and references follow them: undone from a snapshot.
  keepSnapshot();
  // Only reached when a row already stands at `index`, so the section existed before and
  // `sectionAdded` is false. The names must be taken before the insert shifts the later rows.
  auto before = cellNames(record);
  rows.insert(rows.begin() + index, std::move(added));
  keepReferencesTo(shapeId, before);
  return index;
}

int DocumentModel::addNamedRow(int shapeId, int section, std::string_view name, int tag) {
  const Change change(*this, "Add Row", Undoing::Kept);
  ShapeRecord& record = shape(shapeId);
  const SectionLayout& layout = layoutOf(section);
  if (!layout.namedRows) {
    fail(ErrorCode::BadArgument,
         "the rows of section " + std::to_string(section) + " have no names");
  }
  if (!isValidRowName(name)) {
    fail(ErrorCode::BadArgument,
         "\"" + std::string(name) + "\" is not a row name: use letters, digits and '_'");
  }
  // Looks the section up without creating it, so a refused name does not leave a new empty
  // section.
  auto existing = record.sections.find(section);
  if (existing != record.sections.end() && findRow(existing->second, name)) {
    fail(ErrorCode::BadArgument, "the row \"" + std::string(name) + "\" already exists");
  }
  const bool sectionAdded = existing == record.sections.end();
  RowRecord added = newRow(shapeId, section, tag);
  added.name = std::string(name);
  std::vector<RowRecord>& rows = sectionOf(record, section).rows;
  rows.push_back(std::move(added));
  m_history.keep(RowAppended{shapeId, section, sectionAdded});
  return static_cast<int>(rows.size()) - 1;
}

void DocumentModel::deleteRow(int shapeId, int section, int row) {
  const Change change(*this, "Delete Row", Undoing::Snapshot);
  ShapeRecord& record = shape(shapeId);
  auto found = record.sections.find(section);
  if (found == record.sections.end() || row < 0 ||
      row >= static_cast<int>(found->second.rows.size())) {
    fail(ErrorCode::NotFound, record.name + " has no row " + std::to_string(row) + " in section " +
                                  std::to_string(section));
  }
  std::vector<RowRecord>& rows = found->second.rows;
  // Names are captured while the row still has its cells. The cells are then dropped before the
  // record goes, because the record holds their IDs.
  auto before = cellNames(record);
  removeRowCells(rows[static_cast<std::size_t>(row)]);
  rows.erase(rows.begin() + row);
  keepReferencesTo(shapeId, before);
}

void DocumentModel::deleteSection(int shapeId, int section) {
  const Change change(*this, "Delete Section", Undoing::Snapshot);
  ShapeRecord& record = shape(shapeId);
  layoutOf(section);
  auto found = record.sections.find(section);
  // A valid section that the shape does not have is a quiet no-op, unlike a missing row in
  // `deleteRow`, which fails.
  if (found == record.sections.end()) return;
  for (RowRecord& row : found->second.rows) removeRowCells(row);
  record.sections.erase(found);
}

int DocumentModel::rowCount(const ShapeRecord& shape, int section) const {
  if (section == api::section::Object) return 1;
  auto found = shape.sections.find(section);
  return found == shape.sections.end() ? 0 : static_cast<int>(found->second.rows.size());
}

void DocumentModel::setRowName(int shapeId, CellId cell, std::string_view name) {
  const Change change(*this, "Rename Row", Undoing::Snapshot);
  ShapeRecord& record = shape(shapeId);
  // Any cell of the row will do to identify it; the cell's column plays no part.
  std::optional<CellPlace> place = placeOf(record, cell);
  if (!place || place->section == api::section::Object || !layoutOf(place->section).namedRows) {
    fail(ErrorCode::BadArgument, "the cell's row has no name to set");
  }
  SectionRecord& section = record.sections.at(place->section);
  RowRecord& row = section.rows[static_cast<std::size_t>(place->row)];
  if (row.name == name) return;
  if (!isValidRowName(name)) {
    fail(ErrorCode::BadArgument,
         "\"" + std::string(name) + "\" is not a row name: use letters, digits and '_'");
  }
  const RowRecord* other = findRow(section, name);
  // Finding the row itself is allowed, so a name can be changed to another spelling that
  // `sameName` treats as equal.
  if (other && other != &row) {
    fail(ErrorCode::BadArgument, "the row \"" + std::string(name) + "\" already exists");
  }
  auto before = cellNames(record);
  row.name = std::string(name);
  keepReferencesTo(shapeId, before);
}

}  // namespace dvn::model::detail
