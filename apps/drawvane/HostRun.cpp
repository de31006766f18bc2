/*
 * Starts the host, or passes the work to one that already serves the bus. The engine is wrapped in
 * a windowed application, the files are opened in it, and only then does the bus start. From there
 * the event loop runs until something quits it, such as the loss of the bus. The desktop is made
 * on first need, so a headless host can still gain a window later.
 */
#include "apps/drawvane/HostRun.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>
#include <memory>

#include "apps/drawvane/Desktop.h"
#include "apps/drawvane/SignalQuit.h"
#include "apps/drawvane/WindowedApplication.h"
#include "host/api/Documents.h"
#include "host/api/HostError.h"
#include "host/bus/service/BusHost.h"
#include "host/model/Engine.h"

namespace dvn::host {
namespace {

void Complain(const QString& text) {
  QTextStream(stderr) << "drawvane: " << text << "\n";
}

// Files go first, then the window, and the first failure gives exit code 1. A headless call
// without files asks nothing of the running host and returns 0.
int HandOver(const HostOptions& options) {
  QString error;
  if (!options.files.isEmpty() && !bus::HandFilesToRunningHost(options.files, error)) {
    Complain(QStringLiteral("the running host did not open the files: %1").arg(error));
    return 1;
  }
  if (!options.headless && !bus::ShowRunningHost(error)) {
    Complain(QStringLiteral("the running host did not show its window: %1").arg(error));
    return 1;
  }
  return 0;
}

void OpenFiles(api::Application& app, const QStringList& files) {
  for (const QString& file : files) {
    // Caught per file, so one that fails is reported and the rest still open; the exit code is not
    // affected.
    try {
      app.Documents()->Open(file.toStdString());
    } catch (const api::HostError& error) {
      Complain(QString::fromStdString(error.what()));
    }
  }
}

}  // namespace

int RunHost(const HostOptions& options) {
  if (bus::HostIsRunning()) return HandOver(options);
  const api::ApplicationPtr engine = model::CreateApplication(model::FollowingTheUserProfile());
  const auto app = std::make_shared<WindowedApplication>(engine);
  OpenFiles(*app, options.files);

  bus::BusHost host(app);
  // The cast gives null when the process was started with a plain QCoreApplication, which cannot
  // show widgets.
  const bool canShow = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
  host.setWindowsAvailable(canShow);
  QString error;
  switch (host.start(error)) {
    case bus::BusHost::Start::OtherHostRuns:
      // Another host can take the bus between the first check and start(), so this late case is
      // handed over too.
      return HandOver(options);
    case bus::BusHost::Start::Failed:
      Complain(error);
      return 1;
    case bus::BusHost::Start::Serving:
      break;
  }
  const SignalQuit quit;
  QObject::connect(&host, &bus::BusHost::busLost, QCoreApplication::instance(),
                   &QCoreApplication::quit);
  std::unique_ptr<Desktop> desktop;
  const auto showWindows = [&] {
    // Later calls only raise the existing desktop. The captured locals stay valid because exec()
    // runs inside this function.
    if (!desktop) {
      desktop = std::make_unique<Desktop>(app, engine);
      QObject::connect(&host, &bus::BusHost::served, desktop.get(), &Desktop::scheduleRefresh);
    }
    desktop->raise();
  };
  QObject::connect(&host, &bus::BusHost::windowWanted, QCoreApplication::instance(), showWindows);
  if (!options.headless) showWindows();
  const int code = QCoreApplication::exec();
  desktop.reset();
  return code;
}

}  // namespace dvn::host
