/*
 * Keeps together the parts of a definition that depend on each other: the row name with its fixed
 * original, and the value with its loaded formula.
 */
#include "rowkeeper/CPropertyDef.h"

#include "rowkeeper/CMaster.h"

namespace dvn::rowkeeper {

void CPropertyDef::setRowName(const QString& rowName) {
  m_rowName = rowName;
  if (!m_originalRowName.isEmpty()) return;
  m_originalRowName = rowName;
  m_originalKey = rowName.toCaseFolded();
}

void CPropertyDef::setValue(const PropertyValue& value) {
  // Compared before the assignment; a formula once dropped does not return when the old value is
  // set again.
  if (value.toText() != m_value.toText()) m_loadedFormula.clear();
  m_value = value;
}

void CPropertyDef::setLoadedValue(const PropertyValue& value, const QString& formula) {
  m_value = value;
  m_loadedFormula = formula;
}

void CPropertyDef::AddMasterRef(CMaster* master) {
  if (master) m_masters.Add(master->Name, master);
}

void CPropertyDef::RemoveMasterRef(const QString& masterName) {
  m_masters.Remove(masterName);
}

}  // namespace dvn::rowkeeper
