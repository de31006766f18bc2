/*
 * Declares the application object as a wrapper whose only member is its HostPtr. API callers use
 * the api::Application overrides, while code that needs the underlying Host takes it from host().
 */
#pragma once

#include "host/api/Application.h"
#include "host/model/HostObjects.h"

namespace dvn::model::detail {

class ApplicationObject : public api::Application {
 public:
  explicit ApplicationObject(HostPtr host) : m_host(std::move(host)) {}
  // Dereferences without a check, so the object must be built with a non-null HostPtr.
  Host& host() { return *m_host; }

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
  HostPtr m_host;
};

}  // namespace dvn::model::detail
