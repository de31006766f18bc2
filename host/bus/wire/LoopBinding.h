#pragma once

#include <dbus/dbus.h>

#include <QObject>
#include <QPointer>
#include <unordered_map>

class QSocketNotifier;

namespace dvn::bus {

// Runs a libdbus connection's or server's input and output on the Qt event loop of the thread
// that installs it: each watch becomes socket notifiers, each timeout a timer of this object.
// libdbus gets no thread of its own.
class LoopBinding : public QObject {
  Q_OBJECT

 public:
  explicit LoopBinding(DBusConnection* connection);
  explicit LoopBinding(DBusServer* server);
  // Hands the watches and timeouts back to libdbus.
  ~LoopBinding() override;

 private:
  struct Notifiers {
    QPointer<QSocketNotifier> read;
    QPointer<QSocketNotifier> write;
  };

  static dbus_bool_t AddWatch(DBusWatch* watch, void* data);
  static void RemoveWatch(DBusWatch* watch, void* data);
  static void ToggleWatch(DBusWatch* watch, void* data);
  static dbus_bool_t AddTimeout(DBusTimeout* timeout, void* data);
  static void RemoveTimeout(DBusTimeout* timeout, void* data);
  static void ToggleTimeout(DBusTimeout* timeout, void* data);

  QSocketNotifier* notifier(DBusWatch* watch, unsigned int flag);
  void toggle(DBusWatch* watch);
  void toggle(DBusTimeout* timeout);
  void stop(DBusTimeout* timeout);
  void timerEvent(QTimerEvent* event) override;

  DBusConnection* m_connection = nullptr;
  DBusServer* m_server = nullptr;
  std::unordered_map<DBusWatch*, Notifiers> m_watches;
  // Every call that waits adds a timeout: timer ids cost less than timer objects.
  std::unordered_map<DBusTimeout*, int> m_timerOf;
  std::unordered_map<int, DBusTimeout*> m_timeouts;
};

// libdbus may be used from more than one thread of this process; safe to call more than once.
void InitThreads();

}  // namespace dvn::bus
