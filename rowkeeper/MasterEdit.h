#pragma once

#include <QString>

#include "host/api/Handles.h"
#include "rowkeeper/RowEdit.h"

namespace dvn::rowkeeper {

// One master's editable copy while the rows of its first shape change; the destructor closes
// the copy, which puts it back into the master, also when a write failed.
class MasterEdit {
 public:
  MasterEdit(const api::MasterPtr& master, const QString& decimalSymbol);
  ~MasterEdit();
  MasterEdit(const MasterEdit&) = delete;
  MasterEdit& operator=(const MasterEdit&) = delete;

  RowEdit& rows() { return m_rows; }

 private:
  // The copy's first shape; closes the copy when there is none.
  static api::ShapePtr FirstShape(const api::MasterPtr& copy);

  api::MasterPtr m_copy;
  RowEdit m_rows;
};

}  // namespace dvn::rowkeeper
