#pragma once

#include "host/bus/generated/CellCalls.h"

namespace dvn::bus {

// The host holds the cell for as long as this proxy lives.
class CellProxy : public CellCalls {
 public:
  using CellCalls::CellCalls;
  ~CellProxy() override;
};

}  // namespace dvn::bus
