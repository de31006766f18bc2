#pragma once

#include <dbus/dbus.h>

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "host/bus/wire/Message.h"

namespace dvn::bus {

class LoopBinding;

// One end of a peer-to-peer D-Bus connection, run by the event loop of the thread that owns it.
// Incoming calls are dispatched from that loop, one posted event after libdbus has queued
// them, never from inside a blocking call; calls may block the caller, answers never do.
class Connection : public QObject {
  Q_OBJECT

 public:
  // Answers one incoming method call; a null message answers nothing.
  using Handler = std::function<Message(const Message& call)>;

  // Takes a new reference to `raw`, a connection that is not shared with anyone else.
  explicit Connection(DBusConnection* raw, QObject* parent = nullptr);
  // Closes the connection.
  ~Connection() override;
  // Connects to a server's address and authenticates; null when nothing serves there or it did
  // not accept this process within `timeoutMs`.
  static std::unique_ptr<Connection> Open(const std::string& address, int timeoutMs);

  void setHandler(Handler handler) { m_handler = std::move(handler); }
  // Authenticates peers of this process's user only.
  void acceptOwnUserOnly();
  bool peerIsOwnUser() const;
  bool isAuthenticated() const;

  // Sends `call` and waits at most `timeoutMs` for its answer. Throws the HostError of an error
  // answer, or Disconnected when the peer is gone or did not answer in time; a peer that did
  // not answer in time is closed.
  Message call(const Message& call, int timeoutMs);
  // Queues the message for sending and returns at once. A peer that lets more than
  // limits::kQueuedBytesPerConnection wait for it is dropped.
  void send(const Message& message);
  void close();

 signals:
  // The peer has gone: its end closed, or it broke the protocol.
  void disconnected();

 private:
  static void DispatchStatusChanged(DBusConnection* raw, DBusDispatchStatus status, void* data);
  void scheduleDispatch();
  void dispatch();
  void deliver(const Message& message, const QPointer<Connection>& alive);

  DBusConnection* m_raw;
  std::unique_ptr<LoopBinding> m_loop;
  Handler m_handler;
  bool m_dispatchScheduled = false;
};

}  // namespace dvn::bus
