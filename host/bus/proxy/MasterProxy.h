#pragma once

#include "host/bus/generated/MasterCalls.h"
#include "host/bus/generated/MastersCalls.h"

namespace dvn::bus {

// The masters of one document.
class MastersProxy : public MastersCalls {
 public:
  using MastersCalls::MastersCalls;
};

class MasterProxy : public MasterCalls {
 public:
  using MasterCalls::MasterCalls;

  // The id of `master` on `link`; throws BadArgument for a master of another host connection.
  static std::uint64_t IdOn(const HostLink& link, const api::MasterPtr& master);

  std::uint64_t Key() override { return m_id; }
  api::ShapesPtr Shapes() override;
};

}  // namespace dvn::bus
