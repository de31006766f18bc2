/*
 * Finds a style in the document's list by index or name and returns its name alone, so no style
 * enters the Registry.
 */
#include "host/bus/generated/StylesService.h"
#include "host/api/Document.h"
#include "host/api/Styles.h"

// A style travels as its name.
namespace dvn::bus {

std::string StylesService::Item(std::uint64_t document, int index) {
  return registry().document(document)->Styles()->Item(index)->Name();
}

std::string StylesService::ItemByName(std::uint64_t document, const std::string& name) {
  return registry().document(document)->Styles()->ItemByName(name)->Name();
}

}  // namespace dvn::bus
