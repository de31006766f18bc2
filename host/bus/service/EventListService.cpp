#include "host/bus/service/EventListService.h"

#include "host/api/Application.h"
#include "host/api/Events.h"
#include "host/bus/service/RemoteSink.h"

namespace dvn::bus {

void EventListService::bind(DispatchTable& table) {
  using S = EventListService;
  table.bind(kEventList, this).add("Count", &S::Count).add("AddAdvise", &S::AddAdvise);
}

int EventListService::Count() {
  return app().EventList()->Count();
}

std::uint64_t EventListService::AddAdvise(std::int16_t eventCode, std::uint64_t sink,
                                          const std::string& action, const std::string& target) {
  const api::EventSinkPtr remote = sink ? std::make_shared<RemoteSink>(peer(), sink) : nullptr;
  return registry().add(app().EventList()->AddAdvise(eventCode, remote, action, target));
}

}  // namespace dvn::bus
