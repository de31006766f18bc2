#include <dbus/dbus.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <cstring>
#include <string>
#include <vector>

#include "host/Limits.h"
#include "host/api/Application.h"
#include "host/api/Documents.h"
#include "host/bus/Names.h"
#include "tests/host/bus/TestHost.h"

namespace dvn::bus::test {
namespace {

// A socket connected to the host that never says a word.
int IdleConnection(const std::string& address) {
  const std::string path = address.substr(std::strlen("unix:path="));
  sockaddr_un where{};
  where.sun_family = AF_UNIX;
  std::strncpy(where.sun_path, path.c_str(), sizeof where.sun_path - 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool ClosedByTheHost(int fd) {
  pollfd entry{fd, POLLIN, 0};
  char byte = 0;
  return ::poll(&entry, 1, 0) == 1 && ::recv(fd, &byte, 1, MSG_DONTWAIT) <= 0;
}

int CountClosed(const std::vector<int>& fds) {
  int closed = 0;
  for (int fd : fds) closed += ClosedByTheHost(fd) ? 1 : 0;
  return closed;
}

// 12,000 connections that never authenticated were all kept, and slowed every call.
TEST(PeerLimitsTest, IdleConnectionsAreCappedAndTimedOut) {
  HostProcess host;
  const api::ApplicationPtr remote = host.attach();
  ASSERT_TRUE(remote);
  const int extra = 20;
  std::vector<int> idle;
  for (int i = 0; i < limits::kConnectionsPerUser + extra; ++i) {
    const int fd = IdleConnection(host.socketAddress());
    ASSERT_GE(fd, 0) << std::strerror(errno);
    idle.push_back(fd);
  }
  // The attached wizard holds one place; the connections past the cap are closed at once.
  EXPECT_TRUE(WaitFor([&] { return CountClosed(idle) >= extra + 1; }));
  EXPECT_EQ(remote->Documents()->Count(), 0);

  QDeadlineTimer deadline((limits::kAuthenticationSeconds + 3) * 1000);
  while (CountClosed(idle) < static_cast<int>(idle.size()) && !deadline.hasExpired()) {
    ::usleep(100 * 1000);
  }
  EXPECT_EQ(CountClosed(idle), static_cast<int>(idle.size()));
  EXPECT_EQ(remote->Documents()->Count(), 0);
  for (int fd : idle) ::close(fd);
}

// A peer that never read its replies made the host queue them without end.
TEST(PeerLimitsTest, APeerThatDoesNotReadIsDroppedAndOthersAreServed) {
  HostProcess host;
  const api::ApplicationPtr remote = host.attach();
  ASSERT_TRUE(remote);
  DBusError error;
  dbus_error_init(&error);
  DBusConnection* greedy = dbus_connection_open_private(host.socketAddress().c_str(), &error);
  ASSERT_TRUE(greedy) << error.message;
  dbus_connection_set_max_received_size(greedy, 1);  // reads next to nothing
  while (!dbus_connection_get_is_authenticated(greedy) &&
         dbus_connection_get_is_connected(greedy)) {
    dbus_connection_read_write(greedy, 100);
  }
  int fd = -1;
  ASSERT_TRUE(dbus_connection_get_socket(greedy, &fd));

  // Each call comes back as a reply of a megabyte; many more than the host queues.
  const std::string value = "\"" + std::string(1024 * 1024, 'x') + "\"";
  const int calls = static_cast<int>(limits::kQueuedBytesPerConnection / (1024 * 1024)) + 16;
  for (int i = 0; i < calls; ++i) {
    DBusMessage* call =
        dbus_message_new_method_call(nullptr, kApplication.path, kApplication.name, "FormatResult");
    const char* text = value.c_str();
    const dbus_int32_t units = 32;
    const char* format = "@";
    dbus_message_append_args(call, DBUS_TYPE_STRING, &text, DBUS_TYPE_INT32, &units,
                             DBUS_TYPE_INT32, &units, DBUS_TYPE_STRING, &format, DBUS_TYPE_INVALID);
    dbus_connection_send(greedy, call, nullptr);
    dbus_message_unref(call);
  }
  // Writes the calls out, and waits for the host to close its end.
  QDeadlineTimer deadline(20000);
  bool dropped = false;
  while (!dropped && !deadline.hasExpired()) {
    pollfd entry{fd, POLLRDHUP, 0};
    dropped = !dbus_connection_get_is_connected(greedy) ||
              (::poll(&entry, 1, 0) == 1 && (entry.revents & (POLLHUP | POLLRDHUP | POLLNVAL)));
    if (!dropped) dbus_connection_read_write(greedy, 100);
  }
  EXPECT_TRUE(dropped);
  EXPECT_EQ(remote->Documents()->Count(), 0);
  dbus_connection_close(greedy);
  dbus_connection_unref(greedy);
}

}  // namespace
}  // namespace dvn::bus::test
