#include "host/bus/service/EventListService.h"

#include "EventListAdaptor.h"
#include "host/api/Application.h"
#include "host/bus/Names.h"
#include "host/bus/Strings.h"
#include "host/bus/service/RemoteSink.h"

namespace dvn::bus {

EventListService::EventListService(PeerSession& session) : ServiceBase(session) {
  new EventListAdaptor(this);
}

QString EventListService::path() {
  return ObjectPath(EventListAdaptor::staticMetaObject);
}

int EventListService::Count() {
  return serve([&] { return app().EventList()->Count(); });
}

qulonglong EventListService::AddAdvise(short eventCode, qulonglong sink, const QString& action,
                                       const QString& target) {
  return serve([&] {
    const api::EventSinkPtr remote =
        sink ? std::make_shared<RemoteSink>(session().connection(), sink) : nullptr;
    return registry().add(
        app().EventList()->AddAdvise(eventCode, remote, ToStd(action), ToStd(target)));
  });
}

}  // namespace dvn::bus
