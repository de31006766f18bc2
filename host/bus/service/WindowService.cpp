#include "host/bus/service/WindowService.h"

#include "host/api/Window.h"

namespace dvn::bus {

void WindowService::bind(DispatchTable& table) {
  using S = WindowService;
  table.bind(kWindow, this)
      .add("Type", &S::Type)
      .add("Document", &S::Document)
      .add("Page", &S::Page)
      .add("Selection", &S::Selection)
      .add("Select", &S::Select)
      .add("DeselectAll", &S::DeselectAll)
      .add("Group", &S::Group)
      .add("Activate", &S::Activate);
}

int WindowService::Type(std::uint64_t window) {
  return static_cast<int>(registry().window(window)->Type());
}

std::uint64_t WindowService::Document(std::uint64_t window) {
  return registry().add(registry().window(window)->Document());
}

std::uint64_t WindowService::Page(std::uint64_t window) {
  return registry().add(registry().window(window)->Page());
}

std::vector<std::uint64_t> WindowService::Selection(std::uint64_t window) {
  const api::SelectionPtr selection = registry().window(window)->Selection();
  std::vector<std::uint64_t> shapes;
  const int count = selection->Count();
  for (int i = 1; i <= count; ++i) shapes.push_back(registry().add(selection->Item(i)));
  return shapes;
}

void WindowService::Select(std::uint64_t window, std::uint64_t shape, int flags) {
  const api::ShapePtr target = shape ? registry().shape(shape) : nullptr;
  registry().window(window)->Select(target, flags);
}

void WindowService::DeselectAll(std::uint64_t window) {
  registry().window(window)->DeselectAll();
}

void WindowService::Group(std::uint64_t window) {
  registry().window(window)->Group();
}

void WindowService::Activate(std::uint64_t window) {
  registry().window(window)->Activate();
}

}  // namespace dvn::bus
