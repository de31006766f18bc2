/*
 * Serves the calls on one master, found by its registry id.
 */
#include "host/bus/service/MasterService.h"

#include "host/api/Masters.h"

namespace dvn::bus {

void MasterService::bind(DispatchTable& table) {
  using S = MasterService;
  table.bind(kMaster, this).add("Name", &S::Name).add("Open", &S::Open).add("Close", &S::Close);
}

std::string MasterService::Name(std::uint64_t master) {
  return registry().master(master)->Name();
}

std::uint64_t MasterService::Open(std::uint64_t master) {
  // Two registry steps: the caller's id gives the master, and what Open() returns is registered so
  // that the caller gets an id for it.
  return registry().add(registry().master(master)->Open());
}

void MasterService::Close(std::uint64_t master) {
  registry().master(master)->Close();
}

}  // namespace dvn::bus
