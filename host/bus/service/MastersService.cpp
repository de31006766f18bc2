#include "host/bus/service/MastersService.h"

#include "MastersAdaptor.h"
#include "host/api/Document.h"
#include "host/api/Masters.h"
#include "host/bus/Names.h"
#include "host/bus/Strings.h"

namespace dvn::bus {

MastersService::MastersService(PeerSession& session) : ServiceBase(session) {
  new MastersAdaptor(this);
}

QString MastersService::path() {
  return ObjectPath(MastersAdaptor::staticMetaObject);
}

int MastersService::Count(qulonglong document) {
  return serve([&] { return registry().document(document)->Masters()->Count(); });
}

qulonglong MastersService::Item(qulonglong document, int index) {
  return serve(
      [&] { return registry().add(registry().document(document)->Masters()->Item(index)); });
}

qulonglong MastersService::ItemByName(qulonglong document, const QString& name) {
  return serve([&] {
    return registry().add(registry().document(document)->Masters()->ItemByName(ToStd(name)));
  });
}

}  // namespace dvn::bus
