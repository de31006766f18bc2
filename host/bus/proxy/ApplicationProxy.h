#pragma once

#include "host/bus/generated/ApplicationCalls.h"

namespace dvn::bus {

// The running host's application, reached over its connection.
class ApplicationProxy : public ApplicationCalls {
 public:
  using ApplicationCalls::ApplicationCalls;

  api::DocumentsPtr Documents() override;
  api::EventListPtr EventList() override;
};

}  // namespace dvn::bus
