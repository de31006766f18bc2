#include "host/bus/service/PeerServer.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusServer>
#include <QDir>
#include <QFile>

#include "host/bus/WireTypes.h"
#include "host/bus/service/PeerSession.h"
#include "host/bus/service/SocketDirectory.h"

namespace dvn::bus {
PeerServer::PeerServer(api::ApplicationPtr app, QObject* parent)
    : QObject(parent), m_app(std::move(app)) {
  RegisterWireTypes();
}

PeerServer::~PeerServer() {
  delete m_server;
  if (!m_socketPath.isEmpty()) QFile::remove(m_socketPath);
}

bool PeerServer::listen(QString& error) {
  const QString directory = SocketDirectory(error);
  if (directory.isEmpty()) return false;
  m_socketPath = QDir(directory).filePath(QStringLiteral("host-%1").arg(::getpid()));
  QFile::remove(m_socketPath);  // left by a crashed host that had our process id
  m_server = new QDBusServer(QStringLiteral("unix:path=") + m_socketPath, this);
  if (!m_server->isConnected()) {
    error = QStringLiteral("Cannot listen on %1: %2")
                .arg(m_socketPath, m_server->lastError().message());
    return false;
  }
  connect(m_server, &QDBusServer::newConnection, this, &PeerServer::accept);
  return true;
}

QString PeerServer::address() const {
  return m_server ? m_server->address() : QString();
}

void PeerServer::accept(const QDBusConnection& connection) {
  auto* session = new PeerSession(m_app, connection, this);
  connect(session, &PeerSession::served, this, &PeerServer::served);
  connect(session, &PeerSession::disconnected, session, &QObject::deleteLater);
}

}  // namespace dvn::bus
