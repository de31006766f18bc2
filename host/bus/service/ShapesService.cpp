/*
 * Serves the shape list of a page, group or master, which shapesOf looks up anew on each call, so
 * no list handle is kept in between.
 */
#include "host/bus/service/ShapesService.h"

#include "host/api/Shapes.h"

namespace dvn::bus {

void ShapesService::bind(DispatchTable& table) {
  using S = ShapesService;
  table.bind(kShapes, this)
      .add("Count", &S::Count)
      .add("Item", &S::Item)
      .add("ItemByName", &S::ItemByName);
}

int ShapesService::Count(std::uint64_t owner) {
  return registry().shapesOf(owner)->Count();
}

std::uint64_t ShapesService::Item(std::uint64_t owner, int index) {
  return registry().add(registry().shapesOf(owner)->Item(index));
}

// A null item is answered as 0; a shape the peer holds already keeps its id.
std::uint64_t ShapesService::ItemByName(std::uint64_t owner, const std::string& name) {
  return registry().add(registry().shapesOf(owner)->ItemByName(name));
}

}  // namespace dvn::bus
