/*
 * Lets a caller release many cell ids with one call.
 */
#include "host/bus/generated/CellService.h"

namespace dvn::bus {

void CellService::Release(const std::vector<std::uint64_t>& cells) {
  for (const std::uint64_t cell : cells) registry().releaseCell(cell);
}

}  // namespace dvn::bus
