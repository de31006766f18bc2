/*
 * Serves one peer over its own connection, with its own registry of ids and its own open undo
 * scopes. Calls arrive at serve(), which admits the peer, runs the dispatch table and records
 * scopes.
 */
#include "host/bus/service/PeerSession.h"

#include "host/bus/Errors.h"
#include "host/bus/wire/Connection.h"

namespace dvn::bus {

PeerSession::PeerSession(api::ApplicationPtr app, std::unique_ptr<Connection> connection,
                         QObject* parent)
    : QObject(parent),
      m_app(std::move(app)),
      m_connection(std::move(connection)),
      m_services(ServiceScope{*m_app, m_registry, m_connection.get()}) {
  m_connection->setHandler([this](const Message& call) { return serve(call); });
  connect(m_connection.get(), &Connection::disconnected, this, &PeerSession::disconnected);
}

PeerSession::~PeerSession() {
  // Needs the registry to turn ids back into documents.
  m_undoScopes.endAll(m_registry);
  m_registry.deleteEvents();
}

void PeerSession::dropIfUnauthenticated() {
  if (!m_connection->isAuthenticated()) m_connection->close();
}

Message PeerSession::serve(const Message& call) {
  if (!admitted()) {
    // Sent directly and not returned, because the connection is closed before this method returns.
    m_connection->send(Message::ErrorTo(call, kAccessDenied, "The host serves its own user only"));
    m_connection->close();
    return {};
  }
  Message reply = m_services.table().handle(call);
  if (reply.isError()) return reply;
  // Only calls that succeeded are followed: a begin that failed opened no scope to end.
  m_undoScopes.follow(call);
  emit served();
  return reply;
}

bool PeerSession::admitted() {
  // Only a yes is remembered; after a no, the next call asks again.
  if (!m_admitted) m_admitted = m_connection->peerIsOwnUser();
  return m_admitted;
}

}  // namespace dvn::bus
