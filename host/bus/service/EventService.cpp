/*
 * Deletes an event and drops its id.
 */
#include "host/bus/generated/EventService.h"
#include "host/api/Events.h"

namespace dvn::bus {

void EventService::Delete(std::uint64_t event) {
  registry().event(event)->Delete();
  // Comes last because the lookup needs the id, which also stays registered if Delete() throws.
  registry().forgetEvent(event);
}

}  // namespace dvn::bus
