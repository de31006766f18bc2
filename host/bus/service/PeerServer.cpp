/*
 * Runs the private socket that peers connect to. listen() prepares the socket path, starts a
 * libdbus server on it and ties that server to the event loop; libdbus then reports each new
 * connection to NewConnection(), which passes it to accept(). There the peer's user is read from
 * the kernel, the user's connections are counted, and a PeerSession takes over. The count falls
 * again when the session is destroyed.
 */
#include "host/bus/service/PeerServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTimer>
#include <exception>
#include <new>
#include <optional>
#include <string>

#include "host/Limits.h"
#include "host/bus/service/PeerSession.h"
#include "host/bus/service/SocketDirectory.h"
#include "host/bus/wire/BusError.h"
#include "host/bus/wire/Connection.h"
#include "host/bus/wire/LoopBinding.h"

namespace dvn::bus {
namespace {

// A D-Bus address reserves some characters, so the path is escaped: `/run/my dir` becomes
// `unix:path=/run/my%20dir`.
std::string ListenAddress(const QString& socketPath) {
  char* path = dbus_address_escape_value(QFile::encodeName(socketPath).constData());
  if (!path) throw std::bad_alloc();
  const std::string address = std::string("unix:path=") + path;
  dbus_free(path);
  return address;
}

// The user of the process at the other end of the socket, as the kernel tells it.
std::optional<unsigned int> SocketUser(DBusConnection* raw) {
  int fd = -1;
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (!dbus_connection_get_socket(raw, &fd) ||
      ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) {
    return std::nullopt;
  }
  return credentials.uid;
}

}  // namespace

PeerServer::PeerServer(api::ApplicationPtr app, QObject* parent)
    : QObject(parent), m_app(std::move(app)) {}

PeerServer::~PeerServer() {
  if (m_server) {
    // The loop binding works on the server, so it goes before the server does; libdbus also wants
    // a server disconnected before its last reference is dropped.
    m_loop.reset();
    dbus_server_disconnect(m_server);
    dbus_server_unref(m_server);
  }
  if (!m_socketPath.isEmpty()) QFile::remove(m_socketPath);
}

bool PeerServer::listen(QString& error) {
  const QString directory = SocketDirectory(error);
  if (directory.isEmpty()) return false;
  RemoveStaleSockets(directory);
  m_socketPath = QDir(directory).filePath(SocketName(::getpid()));
  QFile::remove(m_socketPath);  // left by a crashed host that had our process id
  InitThreads();
  BusError failure;
  m_server = dbus_server_listen(ListenAddress(m_socketPath).c_str(), &failure.error);
  if (!m_server) {
    error = QStringLiteral("Cannot listen on %1: %2")
                .arg(m_socketPath, QString::fromUtf8(failure.message()));
    return false;
  }
  // Read back from the server and not reused from above, because libdbus adds the server's guid to
  // it.
  char* served = dbus_server_get_address(m_server);
  m_address = QString::fromUtf8(served);
  dbus_free(served);
  dbus_server_set_new_connection_function(m_server, NewConnection, this, nullptr);
  m_loop = std::make_unique<LoopBinding>(m_server);
  return true;
}

// Called from libdbus, which is C code, so no exception may leave it; `data` is the `this` given
// in listen().
void PeerServer::NewConnection(DBusServer*, DBusConnection* raw, void* data) {
  try {
    static_cast<PeerServer*>(data)->accept(raw);
  } catch (const std::exception&) {
    dbus_connection_close(raw);  // no memory to serve it
  }
}

void PeerServer::accept(DBusConnection* raw) {
  const std::optional<unsigned int> user = SocketUser(raw);
  // The count is tested before it is raised: with a limit of 3, the third connection passes at a
  // count of 2 and the fourth is closed.
  if (!user || m_connectionsOf[*user] >= limits::kConnectionsPerUser) {
    dbus_connection_close(raw);
    return;
  }
  auto connection = std::make_unique<Connection>(raw);
  connection->acceptOwnUserOnly();
  auto* session = new PeerSession(m_app, std::move(connection), this);
  ++m_connectionsOf[*user];
  connect(session, &PeerSession::served, this, &PeerServer::served);
  // Deleted later, not at once, because the signal can arrive while the session is still running
  // its own code.
  connect(session, &PeerSession::disconnected, session, &QObject::deleteLater);
  connect(session, &QObject::destroyed, this, [this, u = *user] { forget(u); });
  // The session is the timer's context, so nothing fires if it has gone by then. The limit is in
  // seconds and the timer in milliseconds: 5 becomes 5000.
  QTimer::singleShot(limits::kAuthenticationSeconds * 1000, session,
                     &PeerSession::dropIfUnauthenticated);
}

void PeerServer::forget(unsigned int user) {
  // A count of 2 drops to 1 and stays; a count of 1 drops to 0 and its entry is removed.
  if (--m_connectionsOf[user] == 0) m_connectionsOf.erase(user);
}

}  // namespace dvn::bus
