/*
 * Declares the calls on a single master, which the caller names by id and not by its text name.
 */
#pragma once

#include <cstdint>
#include <string>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class MasterService : public ServiceBase {
 public:
  using ServiceBase::ServiceBase;
  void bind(DispatchTable& table) override;

  std::string Name(std::uint64_t master);
  std::uint64_t Open(std::uint64_t master);
  void Close(std::uint64_t master);
};

}  // namespace dvn::bus
