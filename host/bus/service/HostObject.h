#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>

#include "host/api/Handles.h"

namespace dvn::bus {

// The host's object on the session bus: where to reach it, and the files and the window a
// second host asks for.
// Refuses callers of another user.
class HostObject : public QObject, protected QDBusContext {
  Q_OBJECT

 public:
  HostObject(api::ApplicationPtr app, QString peerAddress, bool windowsAvailable,
             QObject* parent = nullptr);

  QString PeerAddress();
  void OpenFiles(const QStringList& paths);
  void ShowWindow();

 signals:
  void served();
  void windowWanted();

 private:
  bool callerIsOwnUser();

  api::ApplicationPtr m_app;
  QString m_peerAddress;
  bool m_windowsAvailable;
};

}  // namespace dvn::bus
