/*
 * Puts the host on the session bus and lets a second process reach the one already there. start()
 * brings up the private socket, then the exported object that tells its address, then the
 * well-known name, then the script tree; calls served by any of them surface as the host's own
 * served(). The free functions are the other side: they look for the name, or call the exported
 * object and block until it answers or the timeout passes.
 */
#include "host/bus/service/BusHost.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFileInfo>

#include "HostInterface.h"
#include "host/bus/Names.h"
#include "host/bus/script/ScriptBus.h"
#include "host/bus/service/HostObject.h"
#include "host/bus/service/PeerServer.h"

namespace dvn::bus {

BusHost::BusHost(api::ApplicationPtr app, QObject* parent)
    : QObject(parent), m_app(std::move(app)) {}

BusHost::~BusHost() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // The name goes first, so that nobody finds the host by name after its object is gone.
  if (m_ownsName) bus.unregisterService(kServiceName);
  if (m_object) bus.unregisterObject(kHostPath);
}

BusHost::Start BusHost::start(QString& error) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    error = QStringLiteral("No session bus: %1").arg(bus.lastError().message());
    return Start::Failed;
  }
  if (HostIsRunning()) return Start::OtherHostRuns;
  m_server = new PeerServer(m_app, this);
  if (!m_server->listen(error)) return Start::Failed;
  connect(m_server, &PeerServer::served, this, &BusHost::served);

  // The object takes a copy of the window setting, so setWindowsAvailable() has to be called
  // before start().
  m_object = new HostObject(m_app, m_server->address(), m_windowsAvailable, this);
  connect(m_object, &HostObject::served, this, &BusHost::served);
  connect(m_object, &HostObject::windowWanted, this, &BusHost::windowWanted);
  // Exported before the name is taken, so that whoever sees the name can call the object at once.
  if (!bus.registerObject(kHostPath, m_object, QDBusConnection::ExportAdaptors)) {
    error = QStringLiteral("Cannot export %1 on the session bus").arg(kHostPath);
    return Start::Failed;
  }
  const auto reply =
      bus.interface()->registerService(kServiceName, QDBusConnectionInterface::DontQueueService,
                                       QDBusConnectionInterface::DontAllowReplacement);
  if (!reply.isValid()) {
    error = QStringLiteral("Cannot take %1: %2").arg(kServiceName, reply.error().message());
    return Start::Failed;
  }
  // Another host can take the name after the check above; without queueing the bus answers at
  // once, and this start gives way.
  if (reply.value() != QDBusConnectionInterface::ServiceRegistered) return Start::OtherHostRuns;
  m_ownsName = true;
  // libdbus raises this signal locally when the connection drops; it is no service's signal, so
  // the service name is left empty.
  bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
              QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"), this,
              SIGNAL(busLost()));
  m_scripts = new ScriptBus(m_app, this);
  connect(m_scripts, &ScriptBus::served, this, &BusHost::served);
  if (!m_scripts->start(error)) return Start::Failed;
  return Start::Serving;
}

bool HostIsRunning() {
  const QDBusConnection bus = QDBusConnection::sessionBus();
  return bus.isConnected() && bus.interface()->isServiceRegistered(kServiceName).value();
}

bool HandFilesToRunningHost(const QStringList& paths, QString& error) {
  QStringList absolute;
  // The running host has its own working directory: from /work, `a/plan.txt` must go out as
  // `/work/a/plan.txt`.
  for (const QString& path : paths) absolute.append(QFileInfo(path).absoluteFilePath());
  OrgDrawvaneHostInterface host(kServiceName, kHostPath, QDBusConnection::sessionBus());
  host.setTimeout(kCallTimeoutMs);
  QDBusPendingReply<> reply = host.OpenFiles(absolute);
  reply.waitForFinished();
  if (reply.isError()) error = reply.error().message();
  return !reply.isError();
}

bool ShowRunningHost(QString& error) {
  OrgDrawvaneHostInterface host(kServiceName, kHostPath, QDBusConnection::sessionBus());
  host.setTimeout(kCallTimeoutMs);
  QDBusPendingReply<> reply = host.ShowWindow();
  reply.waitForFinished();
  if (reply.isError()) error = reply.error().message();
  return !reply.isError();
}

}  // namespace dvn::bus
