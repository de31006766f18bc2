#pragma once

#include <QObject>
#include <memory>

#include "host/api/Handles.h"
#include "host/bus/service/OpenUndoScopes.h"
#include "host/bus/service/Registry.h"
#include "host/bus/service/ServiceTable.h"
#include "host/bus/wire/Message.h"

namespace dvn::bus {

class Connection;

// One wizard's connection to the host: the objects it holds and the services it calls, served
// on the thread that owns the session. Ends when the peer disconnects; the peer's event
// registrations and open undo scopes end with it.
class PeerSession : public QObject {
  Q_OBJECT

 public:
  PeerSession(api::ApplicationPtr app, std::unique_ptr<Connection> connection,
              QObject* parent = nullptr);
  ~PeerSession() override;

  // Ends a connection whose peer has not authenticated yet.
  void dropIfUnauthenticated();

 signals:
  // A call of this peer was served: the host's documents may have changed.
  void served();
  void disconnected();

 private:
  Message serve(const Message& call);
  // Whether the peer runs as this host's user. Known once the peer has authenticated, that is
  // from its first call on; a peer of another user is disconnected.
  bool admitted();

  api::ApplicationPtr m_app;
  std::unique_ptr<Connection> m_connection;
  Registry m_registry;
  ServiceTable m_services;
  OpenUndoScopes m_undoScopes;
  bool m_admitted = false;
};

}  // namespace dvn::bus
