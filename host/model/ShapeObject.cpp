/*
 * The API object for one shape. It holds the host and two IDs rather than a pointer to the record,
 * so its methods look the shape up again at the time of the call and see the current state. Edits
 * are passed on to `DocumentModel`, which does the checking and the undo bookkeeping. What is done
 * here is turning names and section, row and cell numbers into cell IDs, converting formulas and
 * results, and wrapping IDs in new API objects.
 */
#include "host/model/ShapeObject.h"

#include "host/api/Constants.h"
#include "host/model/CellResults.h"
#include "host/model/Failure.h"
#include "host/model/Host.h"

namespace dvn::model::detail {

using api::ErrorCode;
using formula::CellId;
using formula::kNoCell;

// Looked up through the host each time, so no reference to the document is kept between calls.
DocumentModel& ShapeObject::doc() {
  return m_host->document(m_doc);
}
ShapeRecord& ShapeObject::record() {
  return doc().shape(m_id);
}

std::uint64_t ShapeObject::Key() {
  // Called for the lookup alone, so that a failure to find the shape comes before a key is handed
  // out.
  record();
  return keyOf(m_doc, m_id);
}

int ShapeObject::ID() {
  return record().id;
}
std::string ShapeObject::Name() {
  return record().name;
}
void ShapeObject::SetName(const std::string& name) {
  doc().setName(m_id, name);
}
bool ShapeObject::OneD() {
  return record().oneD;
}
bool ShapeObject::IsGroup() {
  return record().group;
}

api::ShapePtr ShapeObject::Parent() {
  int parent = record().parent;
  // Zero stands for a shape directly on its container, which has no parent object.
  return parent ? makeShape(m_host, m_doc, parent) : nullptr;
}

api::MasterPtr ShapeObject::Master() {
  // The record's link is resolved at each call; when no master is found the result is null, not an
  // error.
  const int master = doc().findMaster(record().master);
  return master ? makeMaster(m_host, m_doc, master) : nullptr;
}

std::string ShapeObject::Style() {
  return record().style;
}
void ShapeObject::SetStyle(const std::string& styleName) {
  doc().setStyle(m_id, styleName);
}

api::ShapesPtr ShapeObject::Shapes() {
  return makeShapes(m_host, m_doc, record().container, m_id);
}

std::string ShapeObject::Text() {
  return record().text;
}
void ShapeObject::SetText(const std::string& text) {
  doc().setText(m_id, text);
}

api::ShapePtr ShapeObject::Duplicate() {
  int copy = doc().duplicate(m_id);
  // Duplicating through the API also makes the copy the sole selection, which
  // `DocumentModel::duplicate` does not do by itself.
  m_host->selectOnly(m_doc, copy);
  return makeShape(m_host, m_doc, copy);
}

void ShapeObject::Delete() {
  doc().deleteShape(m_id);
}
void ShapeObject::SendToBack() {
  doc().sendToBack(m_id);
}
void ShapeObject::BringToFront() {
  doc().bringToFront(m_id);
}
void ShapeObject::ResizeAsUser(double width, double height) {
  doc().resizeAsUser(m_id, width, height);
}
void ShapeObject::MoveAsUser(double pinX, double pinY) {
  doc().moveAsUser(m_id, pinX, pinY);
}

api::CellPtr ShapeObject::Cells(const std::string& name) {
  CellId cell = doc().findCell(record(), name);
  // A missing cell is an error here, while `CellExists` answers false for the same lookup.
  if (cell == kNoCell) fail(ErrorCode::NotFound, record().name + " has no cell \"" + name + "\"");
  return makeCell(m_host, m_doc, m_id, cell);
}

// Shared by `CellsSRC`, `SetFormulas` and `GetResults`, so a place without a cell fails with the
// same message in all three.
CellId ShapeObject::cellAt(const api::SRC& src) {
  CellId cell = doc().cellAt(record(), src.section, src.row, src.cell);
  if (cell == kNoCell) {
    fail(ErrorCode::NotFound, record().name + " has no cell " + std::to_string(src.cell) +
                                  " in row " + std::to_string(src.row) + " of section " +
                                  std::to_string(src.section));
  }
  return cell;
}

api::CellPtr ShapeObject::CellsSRC(int section, int row, int cell) {
  return makeCell(m_host, m_doc, m_id, cellAt({section, row, cell}));
}

bool ShapeObject::CellExists(const std::string& name, int) {
  return doc().findCell(record(), name) != kNoCell;
}

bool ShapeObject::SectionExists(int section, int) {
  return doc().sectionExists(record(), section);
}
int ShapeObject::AddSection(int section) {
  return doc().addSection(m_id, section);
}
int ShapeObject::AddRow(int section, int row, int tag) {
  return doc().addRow(m_id, section, row, tag);
}

int ShapeObject::AddNamedRow(int section, const std::string& name, int tag) {
  return doc().addNamedRow(m_id, section, name, tag);
}

void ShapeObject::DeleteRow(int section, int row) {
  doc().deleteRow(m_id, section, row);
}
void ShapeObject::DeleteSection(int section) {
  doc().deleteSection(m_id, section);
}
int ShapeObject::RowCount(int section) {
  return doc().rowCount(record(), section);
}

// Resolves the cells and converts the formulas before writing anything. If the third cell does not
// exist, the first two are still unchanged.
void ShapeObject::SetFormulas(const std::vector<api::SRC>& cells,
                              const std::vector<std::string>& formulas, int flags) {
  if (cells.size() != formulas.size()) {
    fail(ErrorCode::BadArgument, "SetFormulas needs one formula per cell");
  }
  std::vector<std::pair<CellId, std::string>> writes;
  const formula::Locale locale = m_host->locale();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const api::SRC& src = cells[i];
    // TheText mirrors the record's text, and `setText` writes both together. A formula set here
    // would make them differ.
    if (src.section == api::section::Object && src.cell == api::cell::TheText) {
      fail(ErrorCode::BadArgument, "TheText is read-only: it shows the shape's text");
    }
    // Callers write formulas in the host's locale, while the model works with the universal
    // syntax.
    writes.emplace_back(cellAt(src), formula::toUniversal(formulas[i], locale));
  }
  doc().setFormulas(writes, (flags & api::kSetFormulasForce) != 0);
}

std::vector<api::CellResult> ShapeObject::GetResults(const std::vector<api::SRC>& cells, int flags,
                                                     const std::vector<int>& units) {
  // Units may be left out, given once for all cells, or given per cell. For three cells, two codes
  // are refused.
  if (units.size() > 1 && units.size() != cells.size()) {
    fail(ErrorCode::BadArgument, "GetResults needs one units code, or one per cell");
  }
  bool asText = flags == api::kResultsAsText;
  std::vector<api::CellResult> results;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    CellId cell = cellAt(cells[i]);
    const formula::Value& value = doc().value(cell);
    // The full name, such as "Sheet.4!Width", goes along to the conversion functions with the
    // value.
    std::string name = record().name + "!" + doc().cellName(record(), cell);
    int code = units.empty() ? api::units::Number : units.size() == 1 ? units[0] : units[i];
    api::CellResult result;
    if (asText) {
      result.text = resultText(value, code, name);
    } else {
      // Without units a number comes from `resultInternal`, with no unit code involved. The
      // fallback code Number therefore matters only for text results.
      result.number = units.empty() ? resultInternal(value, name) : resultIn(value, code, name);
    }
    results.push_back(std::move(result));
  }
  return results;
}

void ShapeObject::DoubleClick() {
  doc().trigger(record().object[api::cell::EventDblClick]);
}

void ShapeObject::chooseAction(int row) {
  // Cell 0 of the row is the one `newRow` marks as an event cell in the Actions section.
  CellId cell = doc().cellAt(record(), api::section::Actions, row, 0);
  if (cell == kNoCell) {
    fail(ErrorCode::NotFound, record().name + " has no action in row " + std::to_string(row));
  }
  doc().trigger(cell);
}

// Does not check that the shape exists; the lookup comes with the first method call. Each call
// makes a separate object, so two objects for the same shape are matched by `Key`, not by pointer.
api::ShapePtr makeShape(HostPtr host, int doc, int shape) {
  return std::make_shared<ShapeObject>(std::move(host), doc, shape);
}

}  // namespace dvn::model::detail
