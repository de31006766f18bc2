#pragma once

#include <cstdint>
#include <vector>

#include "host/bus/generated/WindowCalls.h"

namespace dvn::bus {

class WindowProxy : public WindowCalls {
 public:
  using WindowCalls::WindowCalls;

  std::uint64_t Key() override { return m_id; }
  api::SelectionPtr Selection() override;
};

// The shapes that were selected when it was taken, fetched in one call.
class SelectionProxy : public api::Selection {
 public:
  SelectionProxy(LinkPtr link, std::vector<std::uint64_t> shapes)
      : m_link(std::move(link)), m_shapes(std::move(shapes)) {}

  int Count() override { return static_cast<int>(m_shapes.size()); }
  api::ShapePtr Item(int index) override;

 private:
  LinkPtr m_link;
  std::vector<std::uint64_t> m_shapes;
};

}  // namespace dvn::bus
