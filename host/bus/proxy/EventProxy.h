#pragma once

#include "host/bus/generated/EventCalls.h"
#include "host/bus/generated/EventListCalls.h"

namespace dvn::bus {

class EventListProxy : public EventListCalls {
 public:
  using EventListCalls::EventListCalls;

  // The sink stays with this connection and is called on this thread's event loop.
  api::EventPtr AddAdvise(std::int16_t eventCode, const api::EventSinkPtr& sink,
                          const std::string& action, const std::string& target) override;
};

class EventProxy : public EventCalls {
 public:
  EventProxy(LinkPtr link, std::uint64_t id, std::uint64_t sink)
      : EventCalls(std::move(link), id), m_sink(sink) {}

  void Delete() override;

 private:
  std::uint64_t m_sink;
};

}  // namespace dvn::bus
