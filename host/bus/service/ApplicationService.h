/*
 * Declares the calls a peer can make on the application itself, in types that can travel over the
 * bus. Object results are std::uint64_t ids from the registry, and a setting is read and written
 * by two separate methods.
 */
#pragma once

#include <cstdint>
#include <string>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class ApplicationService : public ServiceBase {
 public:
  using ServiceBase::ServiceBase;
  void bind(DispatchTable& table) override;

  std::uint64_t ActiveDocument();
  std::uint64_t ActiveWindow();
  std::uint64_t ActivePage();
  double Version();
  bool ScreenUpdating();
  void SetScreenUpdating(bool on);
  std::int16_t AlertResponse();
  void SetAlertResponse(std::int16_t answer);
  bool EventsEnabled();
  void SetEventsEnabled(bool on);
  std::int16_t WindowHandle();
  std::int32_t WindowHandle32();
  std::string FormatResult(const std::string& value, int unitsIn, int unitsOut,
                           const std::string& format);
  bool WindowMinimized();
  void RestoreWindow();
  void Activate();
};

}  // namespace dvn::bus
