#include <QApplication>
#include <memory>

#include "apps/stackwell/EngineHost.h"
#include "frame/Wizard.h"
#include "host/bus/proxy/BusLocator.h"
#include "rowkeeper/Rowkeeper.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QStringList arguments = app.arguments().mid(1);
  dvn::stackwell::EngineHost engine(arguments);
  if (!engine.requested())
    dvn::api::SetLocator(std::make_shared<dvn::bus::BusLocator>());
  else if (!engine.install())
    return 2;
  dvn::rowkeeper::Rowkeeper program;
  const int code = dvn::frame::Main(program, arguments);
  return engine.save() ? code : 1;
}
