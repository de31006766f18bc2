#include "host/bus/service/PagesService.h"

#include "PagesAdaptor.h"
#include "host/api/Document.h"
#include "host/api/Pages.h"
#include "host/bus/Names.h"

namespace dvn::bus {

PagesService::PagesService(PeerSession& session) : ServiceBase(session) {
  new PagesAdaptor(this);
}

QString PagesService::path() {
  return ObjectPath(PagesAdaptor::staticMetaObject);
}

int PagesService::Count(qulonglong document) {
  return serve([&] { return registry().document(document)->Pages()->Count(); });
}

qulonglong PagesService::Item(qulonglong document, int index) {
  return serve([&] { return registry().add(registry().document(document)->Pages()->Item(index)); });
}

}  // namespace dvn::bus
