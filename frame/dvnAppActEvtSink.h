#pragma once

#include <cstdint>

#include "host/api/Events.h"

namespace dvn::frame {

// Keeps the wizard's page in front when the user clicks into the host.
class dvnAppActEvtSink : public api::EventSink {
 public:
  std::int16_t BeepDisabled() const { return m_beepDisabled; }
  void SetBeepDisabled(std::int16_t disabled) { m_beepDisabled = disabled; }
  // Event 4097: restores a minimised host, activates the wizard and beeps after the first time.
  void DvnEventProc(std::int16_t eventCode, std::int32_t eventID, std::int32_t seqNum) override;

 private:
  std::int16_t m_beepDisabled = 0;
};

}  // namespace dvn::frame
