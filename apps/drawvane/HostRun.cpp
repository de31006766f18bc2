#include "apps/drawvane/HostRun.h"

#include <QCoreApplication>
#include <QTextStream>
#include <memory>

#include "apps/drawvane/MainWindow.h"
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

int HandOver(const QStringList& files) {
  QString error;
  if (files.isEmpty() || bus::HandFilesToRunningHost(files, error)) return 0;
  Complain(QStringLiteral("the running host did not open the files: %1").arg(error));
  return 1;
}

void OpenFiles(api::Application& app, const QStringList& files) {
  for (const QString& file : files) {
    try {
      app.Documents()->Open(file.toStdString());
    } catch (const api::HostError& error) {
      Complain(QString::fromStdString(error.what()));
    }
  }
}

}  // namespace

int RunHost(const HostOptions& options) {
  if (bus::HostIsRunning()) return HandOver(options.files);
  const auto app = std::make_shared<WindowedApplication>(
      model::CreateApplication(model::FollowingTheUserProfile()));
  OpenFiles(*app, options.files);

  bus::BusHost host(app);
  QString error;
  switch (host.start(error)) {
    case bus::BusHost::Start::OtherHostRuns:
      return HandOver(options.files);
    case bus::BusHost::Start::Failed:
      Complain(error);
      return 1;
    case bus::BusHost::Start::Serving:
      break;
  }
  const SignalQuit quit;
  QObject::connect(&host, &bus::BusHost::busLost, qApp, &QCoreApplication::quit);
  std::unique_ptr<MainWindow> window;
  if (!options.headless) {
    window = std::make_unique<MainWindow>(app);
    app->setWindow(window.get());
    QObject::connect(&host, &bus::BusHost::served, window.get(), &MainWindow::scheduleRefresh);
    window->show();
  }
  return QCoreApplication::exec();
}

}  // namespace dvn::host
