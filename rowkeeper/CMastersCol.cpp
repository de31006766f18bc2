/*
 * Holds the masters and passes binding edits on to the one named. Only the master's side of the
 * link is changed here; a definition's own Masters list, which ChangePlan walks, must be kept by
 * the caller.
 */
#include "rowkeeper/CMastersCol.h"

#include <memory>

#include "rowkeeper/CPropertyDefs.h"

namespace dvn::rowkeeper {

CMaster* CMastersCol::Add(const QString& name) {
  auto master = std::make_unique<CMaster>();
  master->Name = name;
  return m_masters.Add(name, std::move(master));
}

DefinitionRefs CMastersCol::Properties() const {
  DefinitionRefs defs;
  // Before InitPropDefs there is nothing to list.
  if (!m_defs) return defs;
  for (const auto& entry : *m_defs) defs.Add(entry.item->RowName(), entry.item.get());
  return defs;
}

void CMastersCol::AddPropRef(const QString& masterName, CPropertyDef* def, bool existingRow) {
  CMaster* master = m_masters.Item(masterName);
  if (!master || !def) return;
  if (existingRow) {
    master->PropertyCreate(def);
  } else {
    master->PropertyAdd(def);
  }
}

void CMastersCol::RemovePropRef(const QString& masterName, CPropertyDef* def) {
  if (CMaster* master = m_masters.Item(masterName)) master->PropertyRemove(def);
}

}  // namespace dvn::rowkeeper
