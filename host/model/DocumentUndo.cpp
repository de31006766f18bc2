#include <exception>

#include "host/model/DocumentModel.h"

namespace dvn::model::detail {

using formula::CellId;
using formula::kNoCell;

DocumentModel::Change::Change(DocumentModel& doc, const char* name, bool structure)
    : m_doc(doc), m_exceptions(std::uncaught_exceptions()) {
  std::optional<std::string> before;
  if (structure && doc.m_history.needsSnapshot()) before = doc.snapshot();
  doc.m_history.beginChange(name);
  if (before) doc.m_history.keepSnapshot(std::move(*before));
}

DocumentModel::Change::~Change() {
  m_doc.m_history.endChange(std::uncaught_exceptions() > m_exceptions);
}

void DocumentModel::trigger(CellId cell) {
  const Change change(*this, "Double-click", false);
  m_store.trigger(cell);
}

void DocumentModel::keepFormula(CellId cell, std::string_view before) {
  if (!m_history.recording() || cell >= m_owners.size()) return;
  const ShapeRecord* owner = findShape(m_owners[cell].shape);
  if (!owner) return;
  const std::optional<CellPlace> place = placeOf(*owner, cell);
  if (!place) return;
  m_history.keepFormula({owner->id, place->section, place->row, place->cell, std::string(before)});
}

void DocumentModel::setfWriting(CellId cell, std::string_view before) {
  keepFormula(cell, before);
}

void DocumentModel::revert(const std::vector<FormulaChange>& changes) {
  LenientReferences lenient(*this);
  m_store.beginBatch();
  for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
    const ShapeRecord* owner = findShape(change->shape);
    const CellId cell =
        owner ? cellAt(*owner, change->section, change->row, change->cell) : kNoCell;
    if (cell != kNoCell) m_store.setFormula(cell, change->before, true);
  }
  m_store.endBatch();
}

bool DocumentModel::editingMaster() const {
  for (const auto& [id, container] : m_containers) {
    if (container->kind == ContainerKind::MasterCopy) return true;
  }
  return false;
}

}  // namespace dvn::model::detail
