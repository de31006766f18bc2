/*
 * Declares the calls on a list of shapes, where `owner` is the registry id of the page, group or
 * master that has it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class ShapesService : public ServiceBase {
 public:
  using ServiceBase::ServiceBase;
  void bind(DispatchTable& table) override;

  int Count(std::uint64_t owner);
  std::uint64_t Item(std::uint64_t owner, int index);
  std::uint64_t ItemByName(std::uint64_t owner, const std::string& name);
};

}  // namespace dvn::bus
