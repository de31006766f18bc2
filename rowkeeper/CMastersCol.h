#pragma once

#include <QString>

#include "rowkeeper/CMaster.h"
#include "rowkeeper/KeyedList.h"

namespace dvn::rowkeeper {

class CPropertyDef;
class CPropertyDefs;

// The masters being edited, by name (letter case ignored), in the order they were added.
class CMastersCol {
 public:
  // The new master; null when a master of that name is there already.
  CMaster* Add(const QString& name);
  void Remove(int position) { m_masters.Remove(position); }
  void Remove(const QString& name) { m_masters.Remove(name); }
  CMaster* Item(int position) const { return m_masters.Item(position); }
  CMaster* Item(const QString& name) const { return m_masters.Item(name); }
  int Count() const { return m_masters.Count(); }

  void InitPropDefs(CPropertyDefs* defs) { m_defs = defs; }
  CPropertyDefs* PropDefs() const { return m_defs; }
  DefinitionRefs Properties() const;  // every linked definition, in order

  // PropertyCreate (existing row) or PropertyAdd on the named master; unknown names do nothing.
  void AddPropRef(const QString& masterName, CPropertyDef* def, bool existingRow);
  void RemovePropRef(const QString& masterName, CPropertyDef* def);

  auto begin() const { return m_masters.begin(); }
  auto end() const { return m_masters.end(); }

 private:
  KeyedList<CMaster> m_masters;
  CPropertyDefs* m_defs = nullptr;
};

}  // namespace dvn::rowkeeper
