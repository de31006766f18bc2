#pragma once

#include <string>

#include "host/bus/generated/StylesCalls.h"

namespace dvn::bus {

// The styles of one document.
class StylesProxy : public StylesCalls {
 public:
  using StylesCalls::StylesCalls;

  api::StylePtr Item(int index) override;
  api::StylePtr ItemByName(const std::string& name) override;
};

// A style is known by its name, which never changes.
class StyleProxy : public api::Style {
 public:
  explicit StyleProxy(std::string name) : m_name(std::move(name)) {}
  std::string Name() override { return m_name; }

 private:
  std::string m_name;
};

}  // namespace dvn::bus
