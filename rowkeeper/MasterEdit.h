#pragma once

#include <QString>
#include <string>
#include <vector>

#include "host/api/Handles.h"
#include "host/api/Shape.h"
#include "rowkeeper/PropertyCells.h"

namespace dvn::rowkeeper {

class CPropertyDef;

// One master's editable copy while its rows change; the destructor closes the copy, which puts
// it back into the master, also when a write failed. Rows being added are written together:
// their cells 1 to 7 in one call, then their values, at the next flush or removal or update.
class MasterEdit {
 public:
  MasterEdit(const api::MasterPtr& master, const QString& decimalSymbol);
  ~MasterEdit();
  MasterEdit(const MasterEdit&) = delete;
  MasterEdit& operator=(const MasterEdit&) = delete;

  // Creates the row under the definition's RowName, or takes the row of that name.
  void add(const CPropertyDef& def);
  // Deletes the row when the master has it; failures are passed over.
  void remove(const QString& rowName);
  // Deletes the custom-property section; failures are passed over.
  void removeSection();
  // Rewrites the row found under OriginalRowName and renames it; nothing when it is missing.
  void update(const CPropertyDef& def);
  // Writes what add has gathered. Host failures propagate.
  void flush();

 private:
  struct PendingValue {
    std::string cell;
    PropertyRow row;
  };

  api::MasterPtr m_copy;
  api::ShapePtr m_shape;
  QString m_decimalSymbol;
  bool m_hasSection = false;
  std::vector<api::SRC> m_cells;
  std::vector<std::string> m_formulas;
  std::vector<PendingValue> m_values;
};

}  // namespace dvn::rowkeeper
