#pragma once

#include <QString>

#include "rowkeeper/CPropertyDef.h"
#include "rowkeeper/KeyedList.h"

namespace dvn::rowkeeper {

class CMaster;
class CMastersCol;

// Every definition of the masters being edited, keyed by the row name given to Add (renames do
// not move the key).
class CPropertyDefs {
 public:
  int Count() const { return m_defs.Count(); }
  // The definition of that row name, made when absent; the master joins its Masters either way.
  CPropertyDef* Add(const QString& rowName, CMaster* master);
  CPropertyDef* Item(int position) const { return m_defs.Item(position); }
  CPropertyDef* Item(const QString& key) const { return m_defs.Item(key); }
  int Position(const CPropertyDef* def) const { return m_defs.Position(def); }  // 0 when absent
  void Remove(const QString& key) { m_defs.Remove(key); }

  void InitMastDefs(CMastersCol* masters) { m_masters = masters; }
  CMastersCol* MastersCol() const { return m_masters; }

  auto begin() const { return m_defs.begin(); }
  auto end() const { return m_defs.end(); }

 private:
  KeyedList<CPropertyDef> m_defs;
  CMastersCol* m_masters = nullptr;
};

}  // namespace dvn::rowkeeper
