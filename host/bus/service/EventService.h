/*
 * Declares the calls on one event, which the caller names by the id it got from
 * EventListService::AddAdvise.
 */
#pragma once

#include <cstdint>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class EventService : public ServiceBase {
 public:
  using ServiceBase::ServiceBase;
  void bind(DispatchTable& table) override;

  int Index(std::uint64_t event);
  bool Enabled(std::uint64_t event);
  void SetEnabled(std::uint64_t event, bool on);
  void Delete(std::uint64_t event);
};

}  // namespace dvn::bus
