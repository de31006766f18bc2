/*
 * Serves the pages of a document, going from the document's id to its collection on each call and
 * returning a page as a registered id for PageService.
 */
#include "host/bus/service/PagesService.h"

#include "host/api/Document.h"
#include "host/api/Pages.h"

namespace dvn::bus {

void PagesService::bind(DispatchTable& table) {
  using S = PagesService;
  table.bind(kPages, this).add("Count", &S::Count).add("Item", &S::Item);
}

int PagesService::Count(std::uint64_t document) {
  return registry().document(document)->Pages()->Count();
}

std::uint64_t PagesService::Item(std::uint64_t document, int index) {
  return registry().add(registry().document(document)->Pages()->Item(index));
}

}  // namespace dvn::bus
