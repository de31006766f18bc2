#include "host/bus/service/EventService.h"

#include "host/api/Events.h"

namespace dvn::bus {

void EventService::bind(DispatchTable& table) {
  using S = EventService;
  table.bind(kEvent, this)
      .add("Index", &S::Index)
      .add("Enabled", &S::Enabled)
      .add("SetEnabled", &S::SetEnabled)
      .add("Delete", &S::Delete);
}

int EventService::Index(std::uint64_t event) {
  return registry().event(event)->Index();
}

bool EventService::Enabled(std::uint64_t event) {
  return registry().event(event)->Enabled();
}

void EventService::SetEnabled(std::uint64_t event, bool on) {
  registry().event(event)->SetEnabled(on);
}

void EventService::Delete(std::uint64_t event) {
  registry().event(event)->Delete();
  registry().forgetEvent(event);
}

}  // namespace dvn::bus
