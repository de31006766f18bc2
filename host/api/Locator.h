#pragma once

#include <memory>

#include "Handles.h"

namespace dvn::api {

// Finds the running host, or starts one.
class Locator {
 public:
  virtual ~Locator() = default;
  virtual ApplicationPtr Attach() = 0;  // the running host; null when none runs
  virtual ApplicationPtr Create() = 0;  // starts a host; null when that failed
};

// The locator the program uses; tests install their own.
Locator& CurrentLocator();
void SetLocator(std::shared_ptr<Locator> locator);

}  // namespace dvn::api
