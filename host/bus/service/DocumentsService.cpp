#include "host/bus/service/DocumentsService.h"

#include "DocumentsAdaptor.h"
#include "host/api/Application.h"
#include "host/api/Documents.h"
#include "host/bus/Names.h"
#include "host/bus/Strings.h"

namespace dvn::bus {

DocumentsService::DocumentsService(PeerSession& session) : ServiceBase(session) {
  new DocumentsAdaptor(this);
}

QString DocumentsService::path() {
  return ObjectPath(DocumentsAdaptor::staticMetaObject);
}

int DocumentsService::Count() {
  return serve([&] { return app().Documents()->Count(); });
}

qulonglong DocumentsService::Item(int index) {
  return serve([&] { return registry().add(app().Documents()->Item(index)); });
}

qulonglong DocumentsService::Add(const QString& templateName) {
  return serve([&] { return registry().add(app().Documents()->Add(ToStd(templateName))); });
}

qulonglong DocumentsService::Open(const QString& path) {
  return serve([&] { return registry().add(app().Documents()->Open(ToStd(path))); });
}

qulonglong DocumentsService::OpenEx(const QString& path, int flags) {
  return serve([&] { return registry().add(app().Documents()->OpenEx(ToStd(path), flags)); });
}

}  // namespace dvn::bus
