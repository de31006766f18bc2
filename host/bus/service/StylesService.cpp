#include "host/bus/service/StylesService.h"

#include "host/api/Document.h"
#include "host/api/Styles.h"

namespace dvn::bus {

void StylesService::bind(DispatchTable& table) {
  using S = StylesService;
  table.bind(kStyles, this)
      .add("Count", &S::Count)
      .add("Item", &S::Item)
      .add("ItemByName", &S::ItemByName);
}

int StylesService::Count(std::uint64_t document) {
  return registry().document(document)->Styles()->Count();
}

std::string StylesService::Item(std::uint64_t document, int index) {
  return registry().document(document)->Styles()->Item(index)->Name();
}

std::string StylesService::ItemByName(std::uint64_t document, const std::string& name) {
  return registry().document(document)->Styles()->ItemByName(name)->Name();
}

}  // namespace dvn::bus
