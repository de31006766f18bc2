#pragma once

#include <cstdint>
#include <vector>

#include "host/api/Window.h"
#include "host/bus/proxy/HostLink.h"

namespace dvn::bus {

class WindowProxy : public api::Window {
 public:
  WindowProxy(LinkPtr link, std::uint64_t id) : m_link(std::move(link)), m_id(id) {}

  std::uint64_t Key() override { return m_id; }
  api::WindowType Type() override;
  api::DocumentPtr Document() override;
  api::PagePtr Page() override;
  api::SelectionPtr Selection() override;
  void Select(const api::ShapePtr& shape, int flags) override;
  void DeselectAll() override;
  void Group() override;
  void Activate() override;

 private:
  LinkPtr m_link;
  std::uint64_t m_id;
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
