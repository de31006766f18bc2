// Looks at the drawing of the host on the session bus, for the whole-program runs.
//   stackwell_bus_check ready             exit 0 once a host answers
//   stackwell_bus_check group CELL VALUE  exit 0 when a group on the active page has CELL = VALUE
//   stackwell_bus_check events COUNT      exit 0 when the host holds COUNT event registrations
#include <QCoreApplication>
#include <QTextStream>
#include <cmath>

#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Events.h"
#include "host/api/HostError.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/bus/proxy/BusLocator.h"

namespace {

bool hasGroupWith(const dvn::api::ApplicationPtr& app, const QString& cell, double value) {
  const auto shapes = app->ActivePage()->Shapes();
  for (int i = 1; i <= shapes->Count(); ++i) {
    const auto shape = shapes->Item(i);
    if (!shape->IsGroup() || !shape->CellExists(cell.toStdString(), 0)) continue;
    if (std::abs(shape->Cells(cell.toStdString())->ResultIU() - value) < 1e-9) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = application.arguments().mid(1);
  QTextStream err(stderr);
  try {
    const auto app = dvn::bus::BusLocator().Attach();
    if (!app) return 1;
    if (arguments.value(0) == "ready") return 0;
    if (arguments.size() == 3 && arguments[0] == "group") {
      if (hasGroupWith(app, arguments[1], arguments[2].toDouble())) return 0;
      err << "no group on the active page has " << arguments[1] << " = " << arguments[2] << "\n";
      return 1;
    }
    if (arguments.size() == 2 && arguments[0] == "events") {
      const int count = app->EventList()->Count();
      if (count == arguments[1].toInt()) return 0;
      err << "the host holds " << count << " event registrations\n";
      return 1;
    }
    err << "usage: stackwell_bus_check ready | group CELL VALUE | events COUNT\n";
    return 2;
  } catch (const dvn::api::HostError& error) {
    err << "host error: " << error.what() << "\n";
    return 1;
  }
}
