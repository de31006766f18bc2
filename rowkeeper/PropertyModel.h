#pragma once

#include <memory>

#include "rowkeeper/CMastersCol.h"
#include "rowkeeper/CPropertyDefs.h"

namespace dvn::rowkeeper {

// The masters being edited and their definitions, linked to each other; replaced as a pair.
class PropertyModel {
 public:
  PropertyModel() { Reset(); }
  // New, empty collections, linked (the old ones and every pointer into them are gone).
  void Reset();

  CMastersCol& masters() { return *m_masters; }
  CPropertyDefs& defs() { return *m_defs; }

 private:
  std::unique_ptr<CMastersCol> m_masters;
  std::unique_ptr<CPropertyDefs> m_defs;
};

}  // namespace dvn::rowkeeper
