#pragma once

#include <sys/types.h>

#include <array>
#include <cstddef>

namespace dvn::bus::bench {

// A second process that answers every request on a Unix socket pair: the floor of a
// request and reply between two processes.
class EchoPeer {
 public:
  static constexpr std::size_t kMessageSize = 128;

  EchoPeer();
  ~EchoPeer();
  EchoPeer(const EchoPeer&) = delete;
  EchoPeer& operator=(const EchoPeer&) = delete;

  bool roundTrip();

 private:
  int m_socket = -1;
  pid_t m_child = -1;
  std::array<char, kMessageSize> m_buffer{};
};

}  // namespace dvn::bus::bench
