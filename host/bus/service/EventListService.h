#pragma once

#include <cstdint>
#include <string>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class EventListService : public ServiceBase {
 public:
  using ServiceBase::ServiceBase;
  void bind(DispatchTable& table) override;

  int Count();
  // `sink` names the caller's sink object; the event is deleted when the caller disconnects.
  std::uint64_t AddAdvise(std::int16_t eventCode, std::uint64_t sink, const std::string& action,
                          const std::string& target);
};

}  // namespace dvn::bus
