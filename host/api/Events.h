#pragma once

#include <cstdint>
#include <string>

#include "Handles.h"

namespace dvn::api {

// Receives the host's events. Called on the receiver's user-interface thread.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void DvnEventProc(std::int16_t eventCode, std::int32_t eventID, std::int32_t seqNum) = 0;
};

class EventList {
 public:
  virtual ~EventList() = default;
  virtual int Count() = 0;
  virtual EventPtr AddAdvise(std::int16_t eventCode, const EventSinkPtr& sink,
                             const std::string& action, const std::string& target) = 0;
};

class Event {
 public:
  virtual ~Event() = default;
  virtual int Index() = 0;  // throws NotFound once deleted
  virtual bool Enabled() = 0;
  virtual void SetEnabled(bool on) = 0;
  virtual void Delete() = 0;
};

}  // namespace dvn::api
