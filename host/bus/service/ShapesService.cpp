#include "host/bus/service/ShapesService.h"

#include "ShapesAdaptor.h"
#include "host/api/Shapes.h"
#include "host/bus/Names.h"
#include "host/bus/Strings.h"

namespace dvn::bus {

ShapesService::ShapesService(PeerSession& session) : ServiceBase(session) {
  new ShapesAdaptor(this);
}

QString ShapesService::path() {
  return ObjectPath(ShapesAdaptor::staticMetaObject);
}

int ShapesService::Count(qulonglong owner) {
  return serve([&] { return registry().shapesOf(owner)->Count(); });
}

qulonglong ShapesService::Item(qulonglong owner, int index) {
  return serve([&] { return registry().add(registry().shapesOf(owner)->Item(index)); });
}

qulonglong ShapesService::ItemByName(qulonglong owner, const QString& name) {
  return serve([&] { return registry().add(registry().shapesOf(owner)->ItemByName(ToStd(name))); });
}

}  // namespace dvn::bus
