#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "host/api/Handles.h"
#include "host/api/Shape.h"

namespace dvn::rowkeeper {

class CPropertyDef;

// The prefix of a property row's cell names: "Prop." + row name.
inline const QString CellPrefix = QStringLiteral("Prop.");

// What one definition writes into a row: cells 1 to 7 in one call, then the value cell.
class PropertyRow {
 public:
  enum Mode { Adding, Updating };

  PropertyRow(const CPropertyDef& def, const QString& decimalSymbol);

  // Prompt, label, format, sort key, type, hidden and ask-on-drop into row `row`.
  void writeCells(api::Shape& shape, int row) const;
  // The same cells and formulas, appended to a batch for one SetFormulas call.
  void appendCells(int row, std::vector<api::SRC>& cells, std::vector<std::string>& formulas) const;
  // The value cell: the formula loaded with the value while it is unedited, else the value.
  void writeValue(api::Cell& cell, Mode mode) const;

  const std::vector<std::string>& formulas() const { return m_formulas; }
  // The number the value is written as, or nothing when it is written as text.
  std::optional<double> valueNumber() const;

 private:
  void writeEditedValue(api::Cell& cell, Mode mode) const;

  const CPropertyDef* m_def;
  QString m_decimalSymbol;
  std::vector<std::string> m_formulas;
};

}  // namespace dvn::rowkeeper
