#include "host/bus/service/PageService.h"

#include "PageAdaptor.h"
#include "host/api/Pages.h"
#include "host/bus/Names.h"
#include "host/bus/Strings.h"

namespace dvn::bus {

PageService::PageService(PeerSession& session) : ServiceBase(session) {
  new PageAdaptor(this);
}

QString PageService::path() {
  return ObjectPath(PageAdaptor::staticMetaObject);
}

QString PageService::Name(qulonglong page) {
  return serve([&] { return ToQt(registry().page(page)->Name()); });
}

qulonglong PageService::DrawRectangle(qulonglong page, double x1, double y1, double x2, double y2) {
  return serve(
      [&] { return registry().add(registry().page(page)->DrawRectangle(x1, y1, x2, y2)); });
}

qulonglong PageService::DrawLine(qulonglong page, double x1, double y1, double x2, double y2) {
  return serve([&] { return registry().add(registry().page(page)->DrawLine(x1, y1, x2, y2)); });
}

}  // namespace dvn::bus
