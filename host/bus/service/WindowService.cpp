#include "host/bus/service/WindowService.h"

#include "WindowAdaptor.h"
#include "host/api/Window.h"
#include "host/bus/Names.h"

namespace dvn::bus {

WindowService::WindowService(PeerSession& session) : ServiceBase(session) {
  new WindowAdaptor(this);
}

QString WindowService::path() {
  return ObjectPath(WindowAdaptor::staticMetaObject);
}

int WindowService::Type(qulonglong window) {
  return serve([&] { return static_cast<int>(registry().window(window)->Type()); });
}

qulonglong WindowService::Document(qulonglong window) {
  return serve([&] { return registry().add(registry().window(window)->Document()); });
}

qulonglong WindowService::Page(qulonglong window) {
  return serve([&] { return registry().add(registry().window(window)->Page()); });
}

QList<qulonglong> WindowService::Selection(qulonglong window) {
  return serve([&] {
    const api::SelectionPtr selection = registry().window(window)->Selection();
    QList<qulonglong> shapes;
    const int count = selection->Count();
    for (int i = 1; i <= count; ++i) shapes.append(registry().add(selection->Item(i)));
    return shapes;
  });
}

void WindowService::Select(qulonglong window, qulonglong shape, int flags) {
  serve([&] {
    const api::ShapePtr target = shape ? registry().shape(shape) : nullptr;
    registry().window(window)->Select(target, flags);
  });
}

void WindowService::DeselectAll(qulonglong window) {
  serve([&] { registry().window(window)->DeselectAll(); });
}

void WindowService::Group(qulonglong window) {
  serve([&] { registry().window(window)->Group(); });
}

void WindowService::Activate(qulonglong window) {
  serve([&] { registry().window(window)->Activate(); });
}

}  // namespace dvn::bus
