#pragma once

#include <QLabel>
#include <QTableWidget>
#include <QWidget>

#include "host/api/Handles.h"

namespace dvn::host {

// Every section, row and cell of one shape with its formula and value; formulas are edited in
// place, each write one undo step. A formula the host refuses shows the host's message and the
// cell keeps its formula. Guarded cells are marked.
class ShapeSheetWindow : public QWidget {
  Q_OBJECT

 public:
  enum Column { Section, CellName, Formula, Value, Guarded, ColumnCount };

  ShapeSheetWindow(api::DocumentPtr document, api::ShapePtr shape, QWidget* parent = nullptr);

  // Reads every cell again.
  void reload();
  // Formulas, values and marks again, the rows kept (a formula write changes no row).
  void refreshValues();
  QTableWidget* table() const { return m_table; }
  // The table row of a cell by its name; -1 when the sheet shows none.
  int rowOf(const QString& cellName) const;
  QString error() const { return m_error->text(); }

 signals:
  // A formula was written.
  void edited();

 private:
  void addSection(const QString& title, int section, int rows, int cells);
  void addCell(const QString& title, const api::CellPtr& cell);
  void write(QTableWidgetItem* item);

  api::DocumentPtr m_document;
  api::ShapePtr m_shape;
  QTableWidget* m_table = nullptr;
  QLabel* m_error = nullptr;
  bool m_loading = false;
};

}  // namespace dvn::host
