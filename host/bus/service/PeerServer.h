#pragma once

#include <dbus/dbus.h>

#include <QObject>
#include <QString>
#include <memory>
#include <unordered_map>

#include "host/api/Handles.h"

namespace dvn::bus {

class LoopBinding;

// The host's private socket, served on the thread that owns it. Accepts connections of the
// user's own processes only, up to limits::kConnectionsPerUser of each user; each gets a
// PeerSession on the engine. A connection that does not authenticate in time is dropped.
class PeerServer : public QObject {
  Q_OBJECT

 public:
  explicit PeerServer(api::ApplicationPtr app, QObject* parent = nullptr);
  ~PeerServer() override;

  bool listen(QString& error);
  QString address() const { return m_address; }

 signals:
  void served();

 private:
  static void NewConnection(DBusServer* server, DBusConnection* raw, void* data);
  void accept(DBusConnection* raw);
  void forget(unsigned int user);

  api::ApplicationPtr m_app;
  QString m_socketPath;
  QString m_address;
  DBusServer* m_server = nullptr;
  std::unique_ptr<LoopBinding> m_loop;
  std::unordered_map<unsigned int, int> m_connectionsOf;  // by the peer's user id
};

}  // namespace dvn::bus
