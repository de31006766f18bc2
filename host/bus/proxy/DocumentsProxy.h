/*
 * Takes its constructors from the generated base and adds no state.
 */
#pragma once

#include "host/bus/generated/DocumentsCalls.h"

namespace dvn::bus {

class DocumentsProxy : public DocumentsCalls {
 public:
  using DocumentsCalls::DocumentsCalls;
};

}  // namespace dvn::bus
