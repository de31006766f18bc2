/*
 * Obtains an application proxy by connecting to a serving host or by launching one and polling
 * until it answers. Create does not look for a running host first, so a caller that wants to reuse
 * one has to try Attach before it. Failure to find, start or reach a host gives null, not an
 * exception.
 */
#include "host/bus/proxy/BusLocator.h"

#include <signal.h>

#include <cerrno>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include "host/bus/proxy/ApplicationProxy.h"

namespace dvn::bus {
namespace {

constexpr int kStartTimeoutMs = 10000;
constexpr int kPollIntervalMs = 25;

// Gone, or a zombie that its new parent has not reaped yet.
bool HasEnded(qint64 pid) {
  // Signal 0 only tests for the process. An error other than ESRCH, such as EPERM, means that it
  // still exists.
  if (::kill(static_cast<pid_t>(pid), 0) != 0) return errno == ESRCH;
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray line = stat.readAll();
  // The program name is in parentheses and may itself contain ")", so the last one is sought. In
  // "12 (a) b) Z 1" the state is two characters after it.
  const qsizetype end = line.lastIndexOf(')');
  return end >= 0 && line.mid(end + 2, 1) == "Z";
}

}  // namespace

api::ApplicationPtr BusLocator::Attach() {
  const LinkPtr link = HostLink::Connect();
  return link ? std::make_shared<ApplicationProxy>(link) : nullptr;
}

api::ApplicationPtr BusLocator::Create() {
  const QString program = HostProgram(QCoreApplication::applicationDirPath());
  if (program.isEmpty()) return nullptr;
  qint64 pid = 0;
  if (!QProcess::startDetached(program, HostArguments(QProcessEnvironment::systemEnvironment()),
                               QString(), &pid)) {
    return nullptr;
  }
  // The deadline is checked between tries, so an attempt already under way can carry the wait past
  // it.
  const QDeadlineTimer deadline(kStartTimeoutMs);
  while (!deadline.hasExpired()) {
    if (api::ApplicationPtr app = Attach()) return app;
    // A host that ended has either failed or handed over to one that now serves.
    if (HasEnded(pid)) return Attach();
    QThread::msleep(kPollIntervalMs);
  }
  return nullptr;
}

QStringList HostArguments(const QProcessEnvironment& environment) {
  const bool display = !environment.value(QStringLiteral("DISPLAY")).isEmpty() ||
                       !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
  const bool offscreen =
      environment.value(QStringLiteral("QT_QPA_PLATFORM")) == QLatin1String("offscreen");
  // The offscreen platform shows no window, so it counts as headless even when a display is set.
  if (display && !offscreen) return {};
  return {QStringLiteral("--headless")};
}

QString FindProgram(const QString& name, const QString& directory) {
  const QFileInfo beside(QDir(directory).filePath(name));
  // A directory or a file without execute permission is passed over, and the PATH is searched
  // instead.
  if (beside.isFile() && beside.isExecutable()) return beside.absoluteFilePath();
  return QStandardPaths::findExecutable(name);
}

QString HostProgram(const QString& programDirectory) {
  return FindProgram(QStringLiteral("drawvane"), programDirectory);
}

}  // namespace dvn::bus
