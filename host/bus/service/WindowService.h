/*
 * Declares the calls on a window, each of which but bind takes the window's id first.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class WindowService : public ServiceBase {
 public:
  using ServiceBase::ServiceBase;
  void bind(DispatchTable& table) override;

  int Type(std::uint64_t window);
  std::uint64_t Document(std::uint64_t window);
  std::uint64_t Page(std::uint64_t window);
  // Registry ids of the selected shapes in the selection's order, empty when nothing is selected.
  std::vector<std::uint64_t> Selection(std::uint64_t window);
  void Select(std::uint64_t window, std::uint64_t shape, int flags);
  void DeselectAll(std::uint64_t window);
  void Group(std::uint64_t window);
  void Activate(std::uint64_t window);
};

}  // namespace dvn::bus
