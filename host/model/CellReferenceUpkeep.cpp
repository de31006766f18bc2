/*
 * Rewrites formulas after the section rows of a shape change, so that references follow the cells
 * rather than their old names. keepReferencesTo expects the cellNames result taken before the
 * change; it compares old and new names by cell id, then edits formulas of shapes in the same
 * container.
 */
#include <unordered_set>

#include "host/model/CellLayout.h"
#include "host/model/DocumentModel.h"
#include "host/model/NameText.h"
#include "host/model/ReferenceRenaming.h"

namespace dvn::model::detail {

using formula::CellId;
using formula::kNoCell;

std::unordered_map<CellId, std::string> DocumentModel::cellNames(const ShapeRecord& shape) const {
  std::unordered_map<CellId, std::string> names;
  // Covers section cells only; the shape's own cells have fixed names.
  for (const auto& [number, section] : shape.sections) {
    for (const RowRecord& row : section.rows) {
      for (CellId cell : row.cells) names.emplace(cell, cellName(shape, cell));
    }
  }
  return names;
}

void DocumentModel::keepReferencesTo(int shapeId,
                                     const std::unordered_map<CellId, std::string>& before) {
  ShapeRecord& shape = this->shape(shapeId);
  std::unordered_map<CellId, std::string> after = cellNames(shape);
  std::unordered_set<std::string> taken;
  for (const auto& [cell, name] : after) taken.insert(nameKey(name));
  std::unordered_map<std::string, std::string> renamed;  // old name key -> new name
  for (const auto& [cell, oldName] : before) {
    // If the first Scratch row is deleted, the old A2 becomes A1. "Scratch.A2" then maps to
    // "Scratch.A1", and "Scratch.A1" to "Deleted.Scratch.A1", which parses as no cell.
    auto now = after.find(cell);
    if (now != after.end()) {
      if (now->second != oldName) renamed.emplace(nameKey(oldName), now->second);
    } else if (taken.count(nameKey(oldName))) {
      // A deleted cell whose name another cell took: its references must not move there.
      renamed.emplace(nameKey(oldName), "Deleted." + oldName);
    }
  }
  if (renamed.empty()) return;

  LenientReferences lenient(*this);
  for (auto& [id, record] : m_shapes) {
    if (record->container != shape.container) continue;
    const ShapeRecord& owner = *record;
    auto rename = [&](std::string_view shapePart,
                      std::string_view cellPart) -> std::optional<std::string> {
      // An empty shape part means the shape that holds the formula.
      const ShapeRecord* target =
          shapePart.empty() ? &owner : findByName(owner.container, shapePart);
      if (target != &shape) return std::nullopt;
      // The canonical form lets "Actions.Menu1" match the entry for "Actions.Menu".
      auto found = renamed.find(nameKey(canonicalCellName(cellPart)));
      if (found == renamed.end()) return std::nullopt;
      return found->second;
    };
    auto visit = [&](CellId cell) {
      if (cell == kNoCell) return;
      const std::string& text = m_store.formula(cell);
      // Another shape has to write '!' to reach these cells, so its formulas without one are
      // skipped unparsed.
      if (text.empty() || (&owner != &shape && text.find('!') == std::string::npos)) return;
      if (std::optional<std::string> updated = renameCellReferences(text, rename)) {
        m_store.setFormula(cell, *updated, true);
      }
    };
    // These cells are not renamed themselves, but their formulas may refer to cells that are.
    for (CellId cell : owner.object) visit(cell);
    for (const auto& [number, section] : owner.sections) {
      for (const RowRecord& row : section.rows) {
        for (CellId cell : row.cells) visit(cell);
      }
    }
  }
}

}  // namespace dvn::model::detail
