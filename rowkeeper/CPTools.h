#pragma once

#include <QString>
#include <vector>

#include "host/api/Handles.h"
#include "rowkeeper/RowEdit.h"

namespace dvn::rowkeeper {

class CPropertyDef;

// Writes property rows into masters, each master through its editable copy (Open, then the
// copy's Close). The only code of the program that changes masters.
class CPTools {
 public:
  // `decimalSymbol` is the user's, for values typed as numbers.
  explicit CPTools(QString decimalSymbol = ".");

  // Creates or overwrites the definition's row under its RowName in every master. False
  // without a definition. Host failures propagate as HostError.
  bool Add(const std::vector<api::MasterPtr>& masters, const CPropertyDef* def);
  // Deletes the row from every master that has it; failures are passed over.
  bool Remove(const std::vector<api::MasterPtr>& masters, const QString& rowName);
  // Deletes the custom-property section of every master; failures are passed over.
  bool RemoveAll(const std::vector<api::MasterPtr>& masters);
  // Rewrites the row found under OriginalRowName and renames it to RowName; masters without
  // that row are passed over. False without a definition. Host failures propagate.
  bool Update(const std::vector<api::MasterPtr>& masters, const CPropertyDef* def);

  // Makes every change of one master in one editable copy, each as the operation above of its
  // kind does it in that master (removals by the definition's OriginalRowName). False when a
  // change has no definition. Host failures of additions and updates propagate.
  bool Apply(const api::MasterPtr& master, const std::vector<RowChange>& changes);

 private:
  QString m_decimalSymbol;
};

// `text` in double quotes, each quote inside doubled, as formulas read text.
QString QuotedText(const QString& text);

}  // namespace dvn::rowkeeper
