#include "host/bus/generated/WindowService.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"

// The methods of WindowService that are not one call of the window.
namespace dvn::bus {

std::vector<std::uint64_t> WindowService::Selection(std::uint64_t window) {
  const api::SelectionPtr selection = registry().window(window)->Selection();
  std::vector<std::uint64_t> shapes;
  const int count = selection->Count();
  for (int i = 1; i <= count; ++i) shapes.push_back(registry().add(selection->Item(i)));
  return shapes;
}

}  // namespace dvn::bus
