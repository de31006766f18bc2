#pragma once

#include "host/api/Events.h"
#include "host/bus/proxy/HostLink.h"

namespace dvn::bus {

class EventListProxy : public api::EventList {
 public:
  explicit EventListProxy(LinkPtr link) : m_link(std::move(link)) {}

  int Count() override;
  // The sink stays with this connection and is called on this thread's event loop.
  api::EventPtr AddAdvise(std::int16_t eventCode, const api::EventSinkPtr& sink,
                          const std::string& action, const std::string& target) override;

 private:
  LinkPtr m_link;
};

class EventProxy : public api::Event {
 public:
  EventProxy(LinkPtr link, std::uint64_t id, std::uint64_t sink)
      : m_link(std::move(link)), m_id(id), m_sink(sink) {}

  int Index() override;
  bool Enabled() override;
  void SetEnabled(bool on) override;
  void Delete() override;

 private:
  LinkPtr m_link;
  std::uint64_t m_id;
  std::uint64_t m_sink;
};

}  // namespace dvn::bus
