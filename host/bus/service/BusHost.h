#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "host/api/Handles.h"

namespace dvn::bus {

class HostObject;
class PeerServer;
class ScriptBus;

// Serves an application on the session bus: the well-known name to be found by, and a private
// socket for the calls. Releases both when destroyed.
class BusHost : public QObject {
  Q_OBJECT

 public:
  enum class Start { Serving, OtherHostRuns, Failed };

  explicit BusHost(api::ApplicationPtr app, QObject* parent = nullptr);
  ~BusHost() override;

  Start start(QString& error);
  // Whether the host can show a window when a second host asks it to; false without a display.
  void setWindowsAvailable(bool available) { m_windowsAvailable = available; }

 signals:
  // A call was served: the documents may have changed.
  void served();
  // The session bus went away; nobody can find the host any more.
  void busLost();
  // A second host asked this one to show its window.
  void windowWanted();

 private:
  api::ApplicationPtr m_app;
  PeerServer* m_server = nullptr;
  HostObject* m_object = nullptr;
  ScriptBus* m_scripts = nullptr;  // the object tree for scripts
  bool m_ownsName = false;
  bool m_windowsAvailable = true;
};

// Whether a host serves on the session bus now.
bool HostIsRunning();
// Asks the running host to open the files; false with `error` when it did not take them all.
bool HandFilesToRunningHost(const QStringList& paths, QString& error);
// Asks the running host to show its window in front; false with `error` when it could not.
bool ShowRunningHost(QString& error);

}  // namespace dvn::bus
