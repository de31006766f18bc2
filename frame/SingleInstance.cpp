/*
 * Lets the first start of a program claim a per-user name and lets later starts call it to the
 * front. A start calls claim, and one that gets false can call activateFirst. Both choose the
 * session bus when it is connected and otherwise a lock file with a local socket, so two starts in
 * the same environment meet on the same channel. Either way the request ends in
 * activationRequested, which raises the window.
 */
#include "frame/SingleInstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include "frame/ProgramTitle.h"

namespace dvn::frame {
namespace {

constexpr char kObjectPath[] = "/org/drawvane/Wizard";
constexpr char kInterface[] = "org.drawvane.Wizard";
constexpr int kSocketTimeoutMs = 2000;

}  // namespace

// Answers "Activate" on the bus for the first instance.
class WizardActivation : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.drawvane.Wizard")
 public:
  // The owner holds this object through its Impl, so the reference outlives it.
  explicit WizardActivation(SingleInstance& owner) : m_owner(owner) {}
 public slots:
  void Activate() { emit m_owner.activationRequested(); }

 private:
  SingleInstance& m_owner;
};

class SingleInstance::Impl {
 public:
  Impl(SingleInstance& owner, const QString& name)
      : m_owner(owner), m_name(name), m_service("org.drawvane." + name) {}

  ~Impl() {
    // Set only after the bus name was won, so an instance that lost the claim does not unregister
    // anything.
    if (m_activation) {
      QDBusConnection bus = QDBusConnection::sessionBus();
      bus.unregisterObject(kObjectPath);
      bus.interface()->unregisterService(m_service);
    }
  }

  bool claim() { return busAvailable() ? claimBusName() : claimLock(); }

  bool activateFirst() {
    if (busAvailable()) {
      const QDBusMessage call =
          QDBusMessage::createMethodCall(m_service, kObjectPath, kInterface, "Activate");
      // Blocks until the first instance replies; an error message, such as for an unknown service,
      // gives false.
      return QDBusConnection::sessionBus().call(call).type() == QDBusMessage::ReplyMessage;
    }
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(kSocketTimeoutMs)) return false;
    // claimLock's reader checks for this word at the start of the data. Success on this path means
    // the bytes were written; no reply is awaited.
    socket.write("activate\n");
    return socket.waitForBytesWritten(kSocketTimeoutMs);
  }

 private:
  static bool busAvailable() { return QDBusConnection::sessionBus().isConnected(); }

  bool claimBusName() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Asking again for a name this connection holds would succeed: check for any owner first.
    if (bus.interface()->isServiceRegistered(m_service).value()) return false;
    // Two starts can both pass the check above, so the bus's reply decides. Without
    // DontQueueService the loser would wait in line and receive the name later.
    const auto reply =
        bus.interface()->registerService(m_service, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
      return false;
    }
    m_activation = std::make_unique<WizardActivation>(m_owner);
    // The exported interface name comes from the class info of WizardActivation and has to equal
    // kInterface, or activateFirst's call finds no method.
    bus.registerObject(kObjectPath, m_activation.get(), QDBusConnection::ExportAllSlots);
    return true;
  }

  bool claimLock() {
    QDir().mkpath(runtimeDir());
    m_lock = std::make_unique<QLockFile>(runtimeDir() + "/drawvane-" + m_name + ".lock");
    // A zero timeout makes a second start fail at once instead of waiting for the first to end.
    if (!m_lock->tryLock(0)) return false;
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A crashed instance can leave its socket file behind, which would make listen fail. Removing
    // it must come after the lock is won, or a running instance would lose its socket.
    QLocalServer::removeServer(socketPath());
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(), [this] {
      while (QLocalSocket* peer = m_server->nextPendingConnection()) {
        QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
          if (peer->readAll().startsWith("activate")) emit m_owner.activationRequested();
          // One message per connection: the socket is released after its first data, whatever it
          // said.
          peer->deleteLater();
        });
      }
    });
    m_server->listen(socketPath());
    return true;
  }

  static QString runtimeDir() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  }
  QString socketPath() const { return runtimeDir() + "/drawvane-" + m_name + ".socket"; }

  SingleInstance& m_owner;
  QString m_name;
  QString m_service;
  std::unique_ptr<WizardActivation> m_activation;
  std::unique_ptr<QLockFile> m_lock;
  // Declared after the lock so that it is destroyed first: the socket closes while the lock is
  // still held.
  std::unique_ptr<QLocalServer> m_server;
};

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), m_impl(std::make_unique<Impl>(*this, name)) {
  connect(this, &SingleInstance::activationRequested, this, &ActivateProgramWindow);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim() {
  return m_impl->claim();
}

bool SingleInstance::activateFirst() {
  return m_impl->activateFirst();
}

}  // namespace dvn::frame

#include "SingleInstance.moc"
