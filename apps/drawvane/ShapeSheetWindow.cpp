/*
 * Lists the cells of one shape in a table and sends formula edits back to the host. reload builds
 * the rows from the sections the shape has, and each formula item also keeps its last known
 * formula under Qt::UserRole. An edit arrives through itemChanged in write, which compares it with
 * that copy, sets the formula inside an undo scope and then refreshes the rows in place. Since
 * filling the table raises the same signal, m_loading must be true while code changes items.
 */
#include "apps/drawvane/ShapeSheetWindow.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Document.h"
#include "host/api/HostError.h"
#include "host/api/Shape.h"
#include "host/api/UndoScope.h"
#include "host/model/CellLayout.h"

namespace dvn::host {
namespace {

// Sections shown after the shape's own cells, in this order.
constexpr int kSections[] = {api::section::Scratch, api::section::Geometry1, api::section::Actions,
                             api::section::User, api::section::Prop};

// Only a GUARD that opens the formula counts, whatever its case: " guard(Width)" is marked,
// "1+GUARD(2)" is not.
bool guarded(const QString& formula) {
  return formula.trimmed().startsWith(QStringLiteral("GUARD("), Qt::CaseInsensitive);
}

QTableWidgetItem* readOnly(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

}  // namespace

ShapeSheetWindow::ShapeSheetWindow(api::DocumentPtr document, api::ShapePtr shape, QWidget* parent)
    : QWidget(parent, Qt::Window), m_document(std::move(document)), m_shape(std::move(shape)) {
  setObjectName(QStringLiteral("shapeSheet"));
  // Closing deletes the window, so a plain pointer kept elsewhere dangles afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("Shape Sheet - %1").arg(QString::fromStdString(m_shape->Name())));
  auto* layout = new QVBoxLayout(this);
  m_table = new QTableWidget(0, ColumnCount, this);
  m_table->setHorizontalHeaderLabels({tr("Section"), tr("Cell"), tr("Formula"), tr("Value"), {}});
  m_table->verticalHeader()->hide();
  m_table->horizontalHeader()->setStretchLastSection(true);
  m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
  layout->addWidget(m_table);
  m_error = new QLabel(this);
  m_error->setObjectName(QStringLiteral("error"));
  m_error->setWordWrap(true);
  m_error->setStyleSheet(QStringLiteral("color: #b00020"));
  layout->addWidget(m_error);
  // Connected before the first reload, which is why reload has to raise m_loading itself.
  connect(m_table, &QTableWidget::itemChanged, this, &ShapeSheetWindow::write);
  resize(640, 600);
  reload();
}

void ShapeSheetWindow::reload() {
  m_loading = true;
  m_table->setRowCount(0);
  try {
    // The shape's own cells form a single row and need no existence check, unlike the sections
    // below.
    addSection(tr("Shape"), api::section::Object, 1, api::cell::ObjectCount);
    for (int section : kSections) {
      const model::detail::SectionLayout* layout = model::detail::findSection(section);
      // A section without a known layout has no prefix or cell count to build rows from, so it is
      // left out like one the shape lacks.
      if (!layout || !m_shape->SectionExists(section, 0)) continue;
      addSection(QString::fromUtf8(layout->prefix.data(), static_cast<int>(layout->prefix.size())),
                 section, m_shape->RowCount(section), static_cast<int>(layout->cells.size()));
    }
  } catch (const api::HostError& error) {
    m_error->setText(QString::fromStdString(error.what()));
  }
  // Reached after a host error too: the rows read so far stay in the table, and m_loading is
  // lowered so that they can be edited.
  m_table->resizeColumnsToContents();
  m_loading = false;
}

void ShapeSheetWindow::addSection(const QString& title, int section, int rows, int cells) {
  for (int row = 0; row < rows; ++row) {
    for (int cell = 0; cell < cells; ++cell) {
      // Cells that only a 1-D shape uses are left out for a 2-D one.
      if (section == api::section::Object && !m_shape->OneD() && model::detail::isOneDCell(cell))
        continue;
      addCell(title, m_shape->CellsSRC(section, row, cell));
    }
  }
}

void ShapeSheetWindow::addCell(const QString& title, const api::CellPtr& cell) {
  const int at = m_table->rowCount();
  m_table->insertRow(at);
  const QString formula = QString::fromStdString(cell->Formula());
  m_table->setItem(at, Section, readOnly(title));
  m_table->setItem(at, CellName, readOnly(QString::fromStdString(cell->Name())));
  auto* edit = new QTableWidgetItem(formula);
  // The copy that write compares against and puts back when the host refuses an edit.
  edit->setData(Qt::UserRole, formula);
  m_table->setItem(at, Formula, edit);
  m_table->setItem(at, Value,
                   readOnly(QString::fromStdString(cell->ResultStr(api::units::Default))));
  m_table->setItem(at, Guarded, readOnly(guarded(formula) ? tr("guarded") : QString()));
}

void ShapeSheetWindow::refreshValues() {
  m_loading = true;
  try {
    for (int row = 0; row < m_table->rowCount(); ++row) {
      // Looks the cell up by the name in the row, so the table needs no record of section and row
      // numbers.
      const api::CellPtr cell = m_shape->Cells(m_table->item(row, CellName)->text().toStdString());
      const QString formula = QString::fromStdString(cell->Formula());
      m_table->item(row, Formula)->setText(formula);
      // Stored along with the text; with an outdated copy, write would restore the wrong formula
      // after a refusal.
      m_table->item(row, Formula)->setData(Qt::UserRole, formula);
      m_table->item(row, Value)
          ->setText(QString::fromStdString(cell->ResultStr(api::units::Default)));
      m_table->item(row, Guarded)->setText(guarded(formula) ? tr("guarded") : QString());
    }
  } catch (const api::HostError& error) {
    m_error->setText(QString::fromStdString(error.what()));
  }
  m_loading = false;
}

int ShapeSheetWindow::rowOf(const QString& cellName) const {
  for (int row = 0; row < m_table->rowCount(); ++row) {
    if (m_table->item(row, CellName)->text().compare(cellName, Qt::CaseInsensitive) == 0)
      return row;
  }
  return -1;
}

void ShapeSheetWindow::write(QTableWidgetItem* item) {
  // The other columns are read-only, but their items raise this signal too when code changes them.
  if (m_loading || item->column() != Formula) return;
  const QString old = item->data(Qt::UserRole).toString();
  if (item->text() == old) return;
  const QString name = m_table->item(item->row(), CellName)->text();
  try {
    {
      // The inner block ends the undo scope before the refresh, so the step covers the formula
      // write alone.
      const api::UndoScope step(m_document, "Formula");
      m_shape->Cells(name.toStdString())->SetFormula(item->text().toStdString());
    }
    // Cleared before the refresh, so that an error from refreshValues, which catches its own,
    // stays visible.
    m_error->clear();
    refreshValues();
    emit edited();
  } catch (const api::HostError& error) {
    m_error->setText(QString::fromStdString(error.what()));
    // Without the flag, putting the old text back would call write again.
    m_loading = true;
    item->setText(old);
    m_loading = false;
  }
}

}  // namespace dvn::host
