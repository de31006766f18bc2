#include "host/bus/service/StylesService.h"

#include "StylesAdaptor.h"
#include "host/api/Document.h"
#include "host/api/Styles.h"
#include "host/bus/Names.h"
#include "host/bus/Strings.h"

namespace dvn::bus {

StylesService::StylesService(PeerSession& session) : ServiceBase(session) {
  new StylesAdaptor(this);
}

QString StylesService::path() {
  return ObjectPath(StylesAdaptor::staticMetaObject);
}

int StylesService::Count(qulonglong document) {
  return serve([&] { return registry().document(document)->Styles()->Count(); });
}

QString StylesService::Item(qulonglong document, int index) {
  return serve([&] { return ToQt(registry().document(document)->Styles()->Item(index)->Name()); });
}

QString StylesService::ItemByName(qulonglong document, const QString& name) {
  return serve([&] {
    return ToQt(registry().document(document)->Styles()->ItemByName(ToStd(name))->Name());
  });
}

}  // namespace dvn::bus
