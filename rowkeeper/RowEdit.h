#pragma once

#include <QString>
#include <string>
#include <vector>

#include "host/api/Handles.h"
#include "host/api/Shape.h"
#include "rowkeeper/PropertyCells.h"

namespace dvn::rowkeeper {

class CPropertyDef;

// One change of a shape's rows, made in the order given.
struct RowChange {
  enum Kind { AddRow, RemoveRow, UpdateRow };
  Kind kind = AddRow;
  const CPropertyDef* def = nullptr;
};

// Changes the property rows of one shape. Rows being added are written together: their cells 1
// to 7 in one call, then their values, at the next flush or removal or update.
class RowEdit {
 public:
  RowEdit(api::ShapePtr shape, QString decimalSymbol);

  // Creates the row under the definition's RowName, or takes the row of that name.
  void add(const CPropertyDef& def);
  // Deletes the row when the shape has it; failures are passed over.
  void remove(const QString& rowName);
  // Deletes the custom-property section; failures are passed over.
  void removeSection();
  // Rewrites the row found under OriginalRowName and renames it; nothing when it is missing.
  void update(const CPropertyDef& def);
  // Each change as the operation of its kind (removals by the definition's OriginalRowName),
  // then a flush. Every change must have a definition.
  void apply(const std::vector<RowChange>& changes);
  // Writes what add has gathered. Host failures propagate.
  void flush();

 private:
  struct PendingValue {
    std::string cell;
    PropertyRow row;
  };

  api::ShapePtr m_shape;
  QString m_decimalSymbol;
  bool m_hasSection = false;
  std::vector<api::SRC> m_cells;
  std::vector<std::string> m_formulas;
  std::vector<PendingValue> m_values;
};

}  // namespace dvn::rowkeeper
