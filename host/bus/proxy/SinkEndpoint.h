#pragma once

#include <cstdint>
#include <unordered_map>

#include "host/api/Handles.h"
#include "host/bus/wire/DispatchTable.h"

namespace dvn::bus {

// The wizard's sink object on its connection to the host. The host's events arrive as calls
// that nobody waits for, and run the registered sink on the thread that owns the connection.
class SinkEndpoint {
 public:
  std::uint64_t add(api::EventSinkPtr sink);
  void remove(std::uint64_t sink);
  void bind(DispatchTable& table);

  void DvnEventProc(std::uint64_t sink, std::int16_t eventCode, std::int32_t eventID,
                    std::int32_t seqNum);

 private:
  std::unordered_map<std::uint64_t, api::EventSinkPtr> m_sinks;
  std::uint64_t m_nextId = 1;
};

}  // namespace dvn::bus
