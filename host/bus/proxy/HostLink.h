#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/api/Handles.h"
#include "host/bus/Names.h"
#include "host/bus/proxy/SinkEndpoint.h"
#include "host/bus/wire/Call.h"
#include "host/bus/wire/Connection.h"
#include "host/bus/wire/DispatchTable.h"

namespace dvn::bus {

// A wizard's connection to the host, shared by every proxy it hands out: the peer-to-peer
// connection, run by the event loop of the thread that connected, and the wizard's own sink
// object on it.
class HostLink {
 public:
  // Finds the host by its name on the session bus and connects to its private socket; null
  // when no host serves.
  static std::shared_ptr<HostLink> Connect();

  // Calls a method of the host and waits for its result (see Call).
  template <class Result = void, class... Args>
  Result call(const Interface& interface, const char* method, const Args&... args) {
    return Call<Result>(*m_connection, interface, method, args...);
  }

  // Cells the wizard no longer holds are released in batches, without waiting.
  void releaseCell(std::uint64_t cell);
  std::uint64_t addSink(api::EventSinkPtr sink);
  void removeSink(std::uint64_t sink);

 private:
  explicit HostLink(std::unique_ptr<Connection> connection);

  std::unique_ptr<Connection> m_connection;
  SinkEndpoint m_sinks;
  DispatchTable m_served;
  std::vector<std::uint64_t> m_released;
};

using LinkPtr = std::shared_ptr<HostLink>;

// The proxy of an id, or null for "nothing".
template <class Proxy>
std::shared_ptr<Proxy> ProxyOf(const LinkPtr& link, std::uint64_t id) {
  return id ? std::make_shared<Proxy>(link, id) : nullptr;
}

}  // namespace dvn::bus
