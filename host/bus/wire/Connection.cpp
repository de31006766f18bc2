#include "host/bus/wire/Connection.h"

#include <unistd.h>

#include <QDeadlineTimer>
#include <new>

#include "host/Limits.h"
#include "host/bus/Errors.h"
#include "host/bus/wire/BusError.h"
#include "host/bus/wire/LoopBinding.h"

namespace dvn::bus {
namespace {

constexpr char kLocalInterface[] = "org.freedesktop.DBus.Local";

dbus_bool_t IsOwnUser(DBusConnection*, unsigned long uid, void*) {
  return uid == ::getuid();
}

}  // namespace

Connection::Connection(DBusConnection* raw, QObject* parent)
    : QObject(parent), m_raw(dbus_connection_ref(raw)) {
  dbus_connection_set_exit_on_disconnect(m_raw, FALSE);
  m_loop = std::make_unique<LoopBinding>(m_raw);
  dbus_connection_set_dispatch_status_function(m_raw, DispatchStatusChanged, this, nullptr);
  if (dbus_connection_get_dispatch_status(m_raw) == DBUS_DISPATCH_DATA_REMAINS) {
    scheduleDispatch();
  }
}

Connection::~Connection() {
  dbus_connection_set_dispatch_status_function(m_raw, nullptr, nullptr, nullptr);
  m_loop.reset();
  dbus_connection_close(m_raw);
  dbus_connection_unref(m_raw);
}

std::unique_ptr<Connection> Connection::Open(const std::string& address, int timeoutMs) {
  InitThreads();
  BusError failure;
  DBusConnection* raw = dbus_connection_open_private(address.c_str(), &failure.error);
  if (!raw) return nullptr;
  // The server drops a peer that takes long to authenticate, and libdbus would only do it on
  // the first call: it is done now.
  const QDeadlineTimer deadline(timeoutMs);
  while (!dbus_connection_get_is_authenticated(raw) && dbus_connection_get_is_connected(raw) &&
         !deadline.hasExpired()) {
    dbus_connection_read_write(raw, 10);
  }
  if (!dbus_connection_get_is_authenticated(raw)) {
    dbus_connection_close(raw);
    dbus_connection_unref(raw);
    return nullptr;
  }
  auto connection = std::make_unique<Connection>(raw);
  dbus_connection_unref(raw);
  return connection;
}

void Connection::acceptOwnUserOnly() {
  dbus_connection_set_unix_user_function(m_raw, IsOwnUser, nullptr, nullptr);
}

bool Connection::peerIsOwnUser() const {
  unsigned long uid = 0;
  return dbus_connection_get_unix_user(m_raw, &uid) && uid == ::getuid();
}

Message Connection::call(const Message& call, int timeoutMs) {
  BusError failure;
  DBusMessage* reply =
      dbus_connection_send_with_reply_and_block(m_raw, call.get(), timeoutMs, &failure.error);
  if (!reply) {
    // A peer that let a call time out is lost: the calls after it fail at once.
    if (dbus_error_has_name(&failure.error, DBUS_ERROR_NO_REPLY) ||
        dbus_error_has_name(&failure.error, DBUS_ERROR_TIMEOUT)) {
      close();
    }
    throw ToHostError(failure.error.name, failure.error.message);
  }
  return Message::Adopt(reply);
}

bool Connection::isAuthenticated() const {
  return dbus_connection_get_is_authenticated(m_raw);
}

void Connection::send(const Message& message) {
  if (!dbus_connection_send(m_raw, message.get(), nullptr)) throw std::bad_alloc();
  // What the peer does not read stays queued here.
  if (dbus_connection_get_outgoing_size(m_raw) > limits::kQueuedBytesPerConnection) close();
}

void Connection::close() {
  dbus_connection_close(m_raw);
}

void Connection::DispatchStatusChanged(DBusConnection*, DBusDispatchStatus status, void* data) {
  // libdbus forbids dispatching from here: it may be inside a blocking call.
  if (status == DBUS_DISPATCH_DATA_REMAINS) static_cast<Connection*>(data)->scheduleDispatch();
}

void Connection::scheduleDispatch() {
  if (m_dispatchScheduled) return;
  m_dispatchScheduled = true;
  QMetaObject::invokeMethod(this, &Connection::dispatch, Qt::QueuedConnection);
}

void Connection::dispatch() {
  m_dispatchScheduled = false;
  // A handler may end this connection, or run an event loop that dispatches the rest.
  const QPointer<Connection> alive(this);
  while (alive) {
    const Message message = Message::Adopt(dbus_connection_pop_message(m_raw));
    if (!message) return;
    try {
      deliver(message, alive);
    } catch (const std::exception&) {
      // Out of memory for the answer: the caller sees no answer, the loop goes on.
    }
  }
}

void Connection::deliver(const Message& message, const QPointer<Connection>& alive) {
  if (message.isSignal(kLocalInterface, "Disconnected")) {
    emit disconnected();
    return;
  }
  if (message.type() != DBUS_MESSAGE_TYPE_METHOD_CALL || !m_handler) return;
  const Handler handler = m_handler;
  const Message reply = handler(message);
  if (alive && reply && message.wantsReply()) send(reply);
}

}  // namespace dvn::bus
