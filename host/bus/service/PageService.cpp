/*
 * Serves the calls on one page. The page is looked up by id on each call, and a drawn shape is
 * registered so that the caller gets an id back and can refer to it later.
 */
#include "host/bus/service/PageService.h"

#include "host/api/Pages.h"

namespace dvn::bus {

void PageService::bind(DispatchTable& table) {
  using S = PageService;
  table.bind(kPage, this)
      .add("Name", &S::Name)
      .add("DrawRectangle", &S::DrawRectangle)
      .add("DrawLine", &S::DrawLine);
}

std::string PageService::Name(std::uint64_t page) {
  return registry().page(page)->Name();
}

std::uint64_t PageService::DrawRectangle(std::uint64_t page, double x1, double y1, double x2,
                                         double y2) {
  // The coordinates go on in the order received; nothing is swapped or converted here.
  return registry().add(registry().page(page)->DrawRectangle(x1, y1, x2, y2));
}

std::uint64_t PageService::DrawLine(std::uint64_t page, double x1, double y1, double x2,
                                    double y2) {
  return registry().add(registry().page(page)->DrawLine(x1, y1, x2, y2));
}

}  // namespace dvn::bus
