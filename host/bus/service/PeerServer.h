#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "host/api/Handles.h"

class QDBusConnection;
class QDBusServer;

namespace dvn::bus {

// The host's private socket. Accepts connections of the user's own processes only; each gets a
// PeerSession on the engine.
class PeerServer : public QObject {
  Q_OBJECT

 public:
  explicit PeerServer(api::ApplicationPtr app, QObject* parent = nullptr);
  ~PeerServer() override;

  bool listen(QString& error);
  QString address() const;

 signals:
  void served();

 private:
  void accept(const QDBusConnection& connection);

  api::ApplicationPtr m_app;
  QString m_socketPath;
  QDBusServer* m_server = nullptr;
};

}  // namespace dvn::bus
