#pragma once

#include <memory>

#include "host/api/Locator.h"

// The in-process host engine behind a locator: Attach finds the running one, Create starts one.
namespace dvn::frame::testing {

class EngineLocator : public api::Locator {
 public:
  api::ApplicationPtr Attach() override { return running; }
  api::ApplicationPtr Create() override;
  api::ApplicationPtr running;
};

// A running engine with one drawing whose page holds `rectangles` shapes (Sheet.1, ...).
std::shared_ptr<EngineLocator> RunningEngine(int rectangles);

}  // namespace dvn::frame::testing
