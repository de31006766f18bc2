/*
 * Lets the Qt event loop drive libdbus, which reports through static callbacks what it wants
 * watched or timed. Each callback gets the LoopBinding back from its data pointer and updates the
 * maps, from which socket notifiers and timers are switched on and off. When a socket or timer
 * fires, control goes the other way, into dbus_watch_handle or dbus_timeout_handle, and these may
 * call back to add, toggle or remove entries at once. The connection or server is held as a plain
 * pointer without a reference, so it must outlive the binding.
 */
#include "host/bus/wire/LoopBinding.h"

#include <poll.h>

#include <QSocketNotifier>
#include <QTimerEvent>
#include <new>

#include "host/Limits.h"

namespace dvn::bus {
namespace {

LoopBinding* Self(void* data) {
  return static_cast<LoopBinding*>(data);
}

// The zero timeout makes poll return at once, so this asks about the present state and never
// blocks the loop.
bool readable(int fd) {
  pollfd entry{fd, POLLIN, 0};
  return ::poll(&entry, 1, 0) == 1 && (entry.revents & POLLIN);
}

}  // namespace

void InitThreads() {
  // The static makes the first caller do the work and later calls reuse its result.
  static const bool initialised = dbus_threads_init_default();
  if (!initialised) throw std::bad_alloc();
}

LoopBinding::LoopBinding(DBusConnection* connection) : m_connection(connection) {
  InitThreads();
  // libdbus calls AddWatch during this call for watches that already exist, so the maps must be
  // ready by now; they are, as members are built before the constructor body.
  if (!dbus_connection_set_watch_functions(connection, AddWatch, RemoveWatch, ToggleWatch, this,
                                           nullptr) ||
      !dbus_connection_set_timeout_functions(connection, AddTimeout, RemoveTimeout, ToggleTimeout,
                                             this, nullptr)) {
    throw std::bad_alloc();
  }
}

LoopBinding::LoopBinding(DBusServer* server) : m_server(server) {
  InitThreads();
  if (!dbus_server_set_watch_functions(server, AddWatch, RemoveWatch, ToggleWatch, this, nullptr) ||
      !dbus_server_set_timeout_functions(server, AddTimeout, RemoveTimeout, ToggleTimeout, this,
                                         nullptr)) {
    throw std::bad_alloc();
  }
}

LoopBinding::~LoopBinding() {
  // Clearing the functions makes libdbus call RemoveWatch and RemoveTimeout for what is still
  // registered, which needs the maps alive. That is why it happens here and not after the members
  // are gone.
  if (m_connection) {
    dbus_connection_set_watch_functions(m_connection, nullptr, nullptr, nullptr, nullptr, nullptr);
    dbus_connection_set_timeout_functions(m_connection, nullptr, nullptr, nullptr, nullptr,
                                          nullptr);
  }
  if (m_server) {
    dbus_server_set_watch_functions(m_server, nullptr, nullptr, nullptr, nullptr, nullptr);
    dbus_server_set_timeout_functions(m_server, nullptr, nullptr, nullptr, nullptr, nullptr);
  }
}

dbus_bool_t LoopBinding::AddWatch(DBusWatch* watch, void* data) {
  LoopBinding* self = Self(data);
  const unsigned int flags = dbus_watch_get_flags(watch);
  Notifiers& notifiers = self->m_watches[watch];
  if (flags & DBUS_WATCH_READABLE) notifiers.read = self->notifier(watch, DBUS_WATCH_READABLE);
  if (flags & DBUS_WATCH_WRITABLE) notifiers.write = self->notifier(watch, DBUS_WATCH_WRITABLE);
  // A new QSocketNotifier starts enabled, while libdbus may add a watch that is disabled, so its
  // state is copied over.
  self->toggle(watch);
  return TRUE;
}

void LoopBinding::RemoveWatch(DBusWatch* watch, void* data) {
  LoopBinding* self = Self(data);
  const auto it = self->m_watches.find(watch);
  if (it == self->m_watches.end()) return;
  // The notifier's own signal may be what removes it: it goes once that has returned.
  for (QSocketNotifier* notifier : {it->second.read.data(), it->second.write.data()}) {
    if (!notifier) continue;
    // Deletion waits for the event loop, so the notifier is silenced now to keep it from firing
    // for a watch libdbus is about to free.
    notifier->setEnabled(false);
    notifier->deleteLater();
  }
  self->m_watches.erase(it);
}

void LoopBinding::ToggleWatch(DBusWatch* watch, void* data) {
  Self(data)->toggle(watch);
}

QSocketNotifier* LoopBinding::notifier(DBusWatch* watch, unsigned int flag) {
  const auto type = flag == DBUS_WATCH_READABLE ? QSocketNotifier::Read : QSocketNotifier::Write;
  const int fd = dbus_watch_get_unix_fd(watch);
  auto* notifier = new QSocketNotifier(fd, type, this);
  // The descriptor is captured by value because the watch may be freed while it is being handled.
  // In the loop below, the lookup in m_watches must therefore come before dbus_watch_get_enabled,
  // which touches the watch. For a connection m_server is null, and the watch is handled once per
  // activation.
  connect(notifier, &QSocketNotifier::activated, this, [this, watch, flag, fd] {
    dbus_watch_handle(watch, flag);
    // A server takes one connection per call: it takes all that wait, up to the most it keeps.
    for (int more = 0; m_server && more < limits::kConnectionsPerUser && m_watches.count(watch) &&
                       dbus_watch_get_enabled(watch) && readable(fd);
         ++more) {
      dbus_watch_handle(watch, flag);
    }
  });
  return notifier;
}

void LoopBinding::toggle(DBusWatch* watch) {
  const auto it = m_watches.find(watch);
  if (it == m_watches.end()) return;
  const bool enabled = dbus_watch_get_enabled(watch);
  for (QSocketNotifier* notifier : {it->second.read.data(), it->second.write.data()}) {
    if (notifier) notifier->setEnabled(enabled);
  }
}

dbus_bool_t LoopBinding::AddTimeout(DBusTimeout* timeout, void* data) {
  Self(data)->toggle(timeout);
  return TRUE;
}

void LoopBinding::RemoveTimeout(DBusTimeout* timeout, void* data) {
  Self(data)->stop(timeout);
}

void LoopBinding::ToggleTimeout(DBusTimeout* timeout, void* data) {
  Self(data)->toggle(timeout);
}

void LoopBinding::toggle(DBusTimeout* timeout) {
  stop(timeout);  // its interval may have changed
  if (!dbus_timeout_get_enabled(timeout)) return;
  const int timer = startTimer(dbus_timeout_get_interval(timeout));
  // Neither map gets an entry then, so a later stop finds nothing to kill.
  if (timer == 0) return;  // no event loop on this thread
  m_timerOf[timeout] = timer;
  m_timeouts[timer] = timeout;
}

void LoopBinding::stop(DBusTimeout* timeout) {
  const auto it = m_timerOf.find(timeout);
  if (it == m_timerOf.end()) return;
  // Both maps change together, and the timer id is read from m_timerOf before that entry is
  // erased.
  killTimer(it->second);
  m_timeouts.erase(it->second);
  m_timerOf.erase(it);
}

void LoopBinding::timerEvent(QTimerEvent* event) {
  const auto it = m_timeouts.find(event->timerId());
  // The Qt timer repeats until libdbus disables or removes the timeout. Handling it may do just
  // that and erase this entry, so the iterator must not be used afterwards.
  if (it != m_timeouts.end()) dbus_timeout_handle(it->second);
}

}  // namespace dvn::bus
