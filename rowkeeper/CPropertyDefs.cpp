/*
 * Gives masters that share a row name one common definition; a new one starts with that name as
 * its Label.
 */
#include "rowkeeper/CPropertyDefs.h"

#include <memory>

namespace dvn::rowkeeper {

CPropertyDef* CPropertyDefs::Add(const QString& rowName, CMaster* master) {
  CPropertyDef* def = m_defs.Item(rowName);
  if (!def) {
    def = m_defs.Add(rowName, std::make_unique<CPropertyDef>());
    def->setRowName(rowName);
    def->Label = rowName;
  }
  def->AddMasterRef(master);
  return def;
}

}  // namespace dvn::rowkeeper
