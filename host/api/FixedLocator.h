#pragma once

#include <utility>

#include "Locator.h"

namespace dvn::api {

// A locator that always finds, and "starts", the one host it was given.
class FixedLocator : public Locator {
 public:
  explicit FixedLocator(ApplicationPtr app) : m_app(std::move(app)) {}
  ApplicationPtr Attach() override { return m_app; }
  ApplicationPtr Create() override { return m_app; }

 private:
  ApplicationPtr m_app;
};

}  // namespace dvn::api
