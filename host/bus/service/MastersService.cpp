/*
 * Serves the masters of a document. Each call starts from the document's id, since the collection
 * has no id of its own, and a master that is found is registered and returned as an id for use
 * with MasterService.
 */
#include "host/bus/service/MastersService.h"

#include "host/api/Document.h"
#include "host/api/Masters.h"

namespace dvn::bus {

void MastersService::bind(DispatchTable& table) {
  using S = MastersService;
  table.bind(kMasters, this)
      .add("Count", &S::Count)
      .add("Item", &S::Item)
      .add("ItemByName", &S::ItemByName);
}

int MastersService::Count(std::uint64_t document) {
  return registry().document(document)->Masters()->Count();
}

std::uint64_t MastersService::Item(std::uint64_t document, int index) {
  return registry().add(registry().document(document)->Masters()->Item(index));
}

std::uint64_t MastersService::ItemByName(std::uint64_t document, const std::string& name) {
  return registry().add(registry().document(document)->Masters()->ItemByName(name));
}

}  // namespace dvn::bus
