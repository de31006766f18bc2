#pragma once

#include "host/api/Application.h"
#include "host/bus/proxy/HostLink.h"

namespace dvn::bus {

// The running host's application, reached over its connection.
class ApplicationProxy : public api::Application {
 public:
  explicit ApplicationProxy(LinkPtr link) : m_link(std::move(link)) {}

  api::DocumentsPtr Documents() override;
  api::DocumentPtr ActiveDocument() override;
  api::WindowPtr ActiveWindow() override;
  api::PagePtr ActivePage() override;
  double Version() override;
  bool ScreenUpdating() override;
  void SetScreenUpdating(bool on) override;
  std::int16_t AlertResponse() override;
  void SetAlertResponse(std::int16_t answer) override;
  bool EventsEnabled() override;
  void SetEventsEnabled(bool on) override;
  std::int16_t WindowHandle() override;
  std::int32_t WindowHandle32() override;
  api::EventListPtr EventList() override;
  std::string FormatResult(const std::string& value, int unitsIn, int unitsOut,
                           const std::string& format) override;
  bool WindowMinimized() override;
  void RestoreWindow() override;
  void Activate() override;

 private:
  LinkPtr m_link;
};

}  // namespace dvn::bus
