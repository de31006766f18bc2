#include "host/bus/service/DocumentService.h"

#include "DocumentAdaptor.h"
#include "host/api/Document.h"
#include "host/bus/Names.h"
#include "host/bus/Strings.h"

namespace dvn::bus {

DocumentService::DocumentService(PeerSession& session) : ServiceBase(session) {
  new DocumentAdaptor(this);
}

QString DocumentService::path() {
  return ObjectPath(DocumentAdaptor::staticMetaObject);
}

int DocumentService::Type(qulonglong document) {
  return serve([&] { return static_cast<int>(registry().document(document)->Type()); });
}

QString DocumentService::Name(qulonglong document) {
  return serve([&] { return ToQt(registry().document(document)->Name()); });
}

QString DocumentService::FullName(qulonglong document) {
  return serve([&] { return ToQt(registry().document(document)->FullName()); });
}

bool DocumentService::ReadOnly(qulonglong document) {
  return serve([&] { return registry().document(document)->ReadOnly(); });
}

bool DocumentService::InPlace(qulonglong document) {
  return serve([&] { return registry().document(document)->InPlace(); });
}

void DocumentService::Save(qulonglong document) {
  serve([&] { registry().document(document)->Save(); });
}

void DocumentService::SaveAs(qulonglong document, const QString& path) {
  serve([&] { registry().document(document)->SaveAs(ToStd(path)); });
}

void DocumentService::Close(qulonglong document) {
  serve([&] { registry().document(document)->Close(); });
}

}  // namespace dvn::bus
