/*
 * Builds and links both new collections before replacing the old pair, whose definitions are
 * destroyed before their masters.
 */
#include "rowkeeper/PropertyModel.h"

namespace dvn::rowkeeper {

void PropertyModel::Reset() {
  auto masters = std::make_unique<CMastersCol>();
  auto defs = std::make_unique<CPropertyDefs>();
  masters->InitPropDefs(defs.get());
  defs->InitMastDefs(masters.get());
  m_defs = std::move(defs);
  m_masters = std::move(masters);
}

}  // namespace dvn::rowkeeper
