/*
 * Applies additions, removals and rewrites to the property rows of one shape. Additions create
 * their rows at once but queue the contents, which flush writes as one batch of cells followed by
 * the single values. Removals and rewrites flush first, so changes take effect in the order given.
 * After a direct call to add, the caller must flush; apply does so itself.
 */
#include "rowkeeper/RowEdit.h"

#include <utility>

#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/HostError.h"
#include "rowkeeper/CPropertyDef.h"
#include "rowkeeper/HostCalls.h"

namespace dvn::rowkeeper {
namespace {

using api::section::Prop;

std::string RowCell(const QString& rowName) {
  return Utf8(CellPrefix + rowName);
}

}  // namespace

RowEdit::RowEdit(api::ShapePtr shape, QString decimalSymbol)
    : m_shape(std::move(shape)), m_decimalSymbol(std::move(decimalSymbol)) {}

// The definition must stay alive until the next flush, because its value is read only then.
void RowEdit::add(const CPropertyDef& def) {
  if (!m_hasSection && !m_shape->SectionExists(Prop, 0)) m_shape->AddSection(Prop);
  m_hasSection = true;
  const std::string cell = RowCell(def.RowName());
  // The row is created immediately, so a second addition under the same name finds it.
  const int row = m_shape->CellExists(cell, 0) ? m_shape->Cells(cell)->Row()
                                               : m_shape->AddNamedRow(Prop, Utf8(def.RowName()), 0);
  PropertyRow written(def, m_decimalSymbol);
  written.appendCells(row, m_cells, m_formulas);
  m_values.push_back({cell + ".Value", std::move(written)});
}

void RowEdit::flush() {
  if (!m_cells.empty()) m_shape->SetFormulas(m_cells, m_formulas, api::kSetFormulasForce);
  m_cells.clear();
  m_formulas.clear();
  for (const PendingValue& value : m_values) {
    value.row.writeValue(*m_shape->Cells(value.cell), PropertyRow::Adding);
  }
  m_values.clear();
}

void RowEdit::remove(const QString& rowName) {
  // Queued cells refer to rows by number, and deleting a row can shift those numbers, so they are
  // written first.
  flush();
  const std::string cell = RowCell(rowName);
  try {
    if (m_shape->CellExists(cell, 0)) m_shape->DeleteRow(Prop, m_shape->Cells(cell)->Row());
  } catch (const api::HostError&) {
    // passed over, as a row that cannot be deleted
  }
}

void RowEdit::removeSection() {
  flush();
  try {
    m_shape->DeleteSection(Prop);
  } catch (const api::HostError&) {
    // passed over, as a section that cannot be deleted
  }
}

void RowEdit::update(const CPropertyDef& def) {
  flush();
  const std::string cell = RowCell(def.OriginalRowName());
  if (!m_shape->SectionExists(Prop, 0) || !m_shape->CellExists(cell, 0)) return;
  const PropertyRow written(def, m_decimalSymbol);
  written.writeCells(*m_shape, m_shape->Cells(cell)->Row());
  // Fetched while the row still has its original name; the same cell then serves for the rename
  // and for the value.
  const api::CellPtr value = m_shape->Cells(cell + ".Value");
  if (def.RowName() != def.OriginalRowName()) value->SetRowName(Utf8(def.RowName()));
  written.writeValue(*value, PropertyRow::Updating);
}

void RowEdit::apply(const std::vector<RowChange>& changes) {
  for (const RowChange& change : changes) {
    switch (change.kind) {
      case RowChange::AddRow:
        add(*change.def);
        break;
      case RowChange::RemoveRow:
        remove(change.def->OriginalRowName());
        break;
      case RowChange::UpdateRow:
        update(*change.def);
        break;
    }
  }
  flush();
}

}  // namespace dvn::rowkeeper
