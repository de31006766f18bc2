#include "host/bus/proxy/BusLocator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include "host/bus/proxy/ApplicationProxy.h"

namespace dvn::bus {
namespace {

constexpr int kStartTimeoutMs = 10000;
constexpr int kPollIntervalMs = 25;

}  // namespace

api::ApplicationPtr BusLocator::Attach() {
  const LinkPtr link = HostLink::Connect();
  return link ? std::make_shared<ApplicationProxy>(link) : nullptr;
}

api::ApplicationPtr BusLocator::Create() {
  const QString program = HostProgram(QCoreApplication::applicationDirPath());
  if (program.isEmpty()) return nullptr;
  if (!QProcess::startDetached(program, HostArguments(QProcessEnvironment::systemEnvironment()))) {
    return nullptr;
  }
  const QDeadlineTimer deadline(kStartTimeoutMs);
  while (!deadline.hasExpired()) {
    if (api::ApplicationPtr app = Attach()) return app;
    QThread::msleep(kPollIntervalMs);
  }
  return nullptr;
}

QStringList HostArguments(const QProcessEnvironment& environment) {
  const bool display = !environment.value(QStringLiteral("DISPLAY")).isEmpty() ||
                       !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
  const bool offscreen =
      environment.value(QStringLiteral("QT_QPA_PLATFORM")) == QLatin1String("offscreen");
  if (display && !offscreen) return {};
  return {QStringLiteral("--headless")};
}

QString FindProgram(const QString& name, const QString& directory) {
  const QFileInfo beside(QDir(directory).filePath(name));
  if (beside.isFile() && beside.isExecutable()) return beside.absoluteFilePath();
  return QStandardPaths::findExecutable(name);
}

QString HostProgram(const QString& programDirectory) {
  return FindProgram(QStringLiteral("drawvane"), programDirectory);
}

}  // namespace dvn::bus
