#include "host/bus/service/EventService.h"

#include "EventAdaptor.h"
#include "host/api/Events.h"
#include "host/bus/Names.h"

namespace dvn::bus {

EventService::EventService(PeerSession& session) : ServiceBase(session) {
  new EventAdaptor(this);
}

QString EventService::path() {
  return ObjectPath(EventAdaptor::staticMetaObject);
}

int EventService::Index(qulonglong event) {
  return serve([&] { return registry().event(event)->Index(); });
}

bool EventService::Enabled(qulonglong event) {
  return serve([&] { return registry().event(event)->Enabled(); });
}

void EventService::SetEnabled(qulonglong event, bool on) {
  serve([&] { registry().event(event)->SetEnabled(on); });
}

void EventService::Delete(qulonglong event) {
  serve([&] {
    registry().event(event)->Delete();
    registry().forgetEvent(event);
  });
}

}  // namespace dvn::bus
