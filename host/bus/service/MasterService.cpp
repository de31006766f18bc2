#include "host/bus/service/MasterService.h"

#include "MasterAdaptor.h"
#include "host/api/Masters.h"
#include "host/bus/Names.h"
#include "host/bus/Strings.h"

namespace dvn::bus {

MasterService::MasterService(PeerSession& session) : ServiceBase(session) {
  new MasterAdaptor(this);
}

QString MasterService::path() {
  return ObjectPath(MasterAdaptor::staticMetaObject);
}

QString MasterService::Name(qulonglong master) {
  return serve([&] { return ToQt(registry().master(master)->Name()); });
}

qulonglong MasterService::Open(qulonglong master) {
  return serve([&] { return registry().add(registry().master(master)->Open()); });
}

void MasterService::Close(qulonglong master) {
  serve([&] { registry().master(master)->Close(); });
}

}  // namespace dvn::bus
