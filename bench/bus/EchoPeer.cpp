/*
 * Forks a child that sends back each fixed-size message it receives, so a round trip costs two
 * transfers between processes and little else. Both sides use Transfer, and closing the parent's
 * end stops the child.
 */
#include "bench/bus/EchoPeer.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dvn::bus::bench {
namespace {

// A stream socket may move fewer bytes than asked, so this loops until size is reached. End of
// file and errors both give false.
bool Transfer(int socket, char* data, std::size_t size, bool send) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n =
        send ? ::write(socket, data + done, size - done) : ::read(socket, data + done, size - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

[[noreturn]] void Echo(int socket) {
  char buffer[EchoPeer::kMessageSize];
  while (Transfer(socket, buffer, sizeof buffer, false) &&
         Transfer(socket, buffer, sizeof buffer, true)) {
  }
  ::_exit(0);
}

}  // namespace

EchoPeer::EchoPeer() {
  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) return;
  m_child = ::fork();
  if (m_child == 0) {
    ::close(pair[0]);
    Echo(pair[1]);
  }
  ::close(pair[1]);
  m_socket = pair[0];
}

EchoPeer::~EchoPeer() {
  // The close must come before the wait: it ends the child's read and lets it exit, otherwise
  // waitpid would block.
  if (m_socket >= 0) ::close(m_socket);
  if (m_child > 0) ::waitpid(m_child, nullptr, 0);
}

bool EchoPeer::roundTrip() {
  return Transfer(m_socket, m_buffer.data(), m_buffer.size(), true) &&
         Transfer(m_socket, m_buffer.data(), m_buffer.size(), false);
}

}  // namespace dvn::bus::bench
