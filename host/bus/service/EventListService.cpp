#include "host/bus/generated/EventListService.h"
#include "host/api/Application.h"
#include "host/api/Events.h"
#include "host/bus/service/RemoteSink.h"

// A sink is an object of the peer, called over its connection.
namespace dvn::bus {

std::uint64_t EventListService::AddAdvise(std::int16_t eventCode, std::uint64_t sink,
                                          const std::string& action, const std::string& target) {
  const api::EventSinkPtr remote = sink ? std::make_shared<RemoteSink>(peer(), sink) : nullptr;
  return registry().add(app().EventList()->AddAdvise(eventCode, remote, action, target));
}

}  // namespace dvn::bus
