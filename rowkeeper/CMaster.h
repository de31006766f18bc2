#pragma once

#include <QString>
#include <vector>

#include "rowkeeper/CPropertyBind.h"
#include "rowkeeper/KeyedList.h"

namespace dvn::rowkeeper {

class CPropertyDef;

// Definitions keyed by their current RowName, referring to the model's definitions.
using DefinitionRefs = KeyedList<CPropertyDef, CPropertyDef*>;
// A master's bindings, keyed by the bound definition's OriginalRowName.
using BindingList = KeyedList<CPropertyBind>;

// One master being edited, with a binding per definition it carries or is to carry.
class CMaster {
 public:
  QString Name;

  BindingList& PropertyBinds() { return m_binds; }
  const BindingList& PropertyBinds() const { return m_binds; }
  CPropertyBind* Binding(const CPropertyDef* def) const;  // null when not bound

  // A row the master has: Action 0, IsOriginal true. The caller makes sure it is not bound yet.
  CPropertyBind* PropertyCreate(CPropertyDef* def);
  // Binds the definition (or restores a removed binding): Action 0.
  CPropertyBind* PropertyAdd(CPropertyDef* def);
  // Marks the binding for removal; no binding, no effect.
  void PropertyRemove(CPropertyDef* def);

  DefinitionRefs Properties() const;  // bound definitions, in binding order

  // The three lists the pages show, in binding order.
  std::vector<CPropertyDef*> FinalList() const;   // Action other than 1
  std::vector<CPropertyDef*> AddList() const;     // Action 0, not original: rows to add
  std::vector<CPropertyDef*> RemoveList() const;  // Action 1, original: rows to delete

 private:
  BindingList m_binds;
};

}  // namespace dvn::rowkeeper
