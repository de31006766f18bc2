#pragma once

#include <QDBusConnection>
#include <QObject>

#include "host/api/Handles.h"
#include "host/bus/service/Registry.h"

namespace dvn::bus {

// One wizard's connection to the host: the objects it holds and the services it calls. Ends
// when the peer disconnects; the peer's event registrations end with it.
class PeerSession : public QObject {
  Q_OBJECT

 public:
  PeerSession(api::ApplicationPtr app, const QDBusConnection& connection,
              QObject* parent = nullptr);
  ~PeerSession() override;

  Registry& registry() { return m_registry; }
  api::Application& app() { return *m_app; }
  const QDBusConnection& connection() const { return m_connection; }
  // Whether the peer runs as this host's user. Known once the peer has authenticated, that is
  // from its first call on; a peer of another user is disconnected.
  bool admitted();

 signals:
  // A call of this peer was served: the host's documents may have changed.
  void served();
  void disconnected();

 private slots:
  void peerGone();

 private:
  void exportServices();

  api::ApplicationPtr m_app;
  QDBusConnection m_connection;
  Registry m_registry;
  bool m_admitted = false;
};

}  // namespace dvn::bus
