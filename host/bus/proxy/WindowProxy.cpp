/*
 * Takes the selected shapes' ids in one call and makes a shape proxy when an item is asked for.
 */
#include "host/bus/proxy/WindowProxy.h"

#include "host/api/HostError.h"
#include "host/bus/proxy/ShapeProxy.h"

namespace dvn::bus {

api::SelectionPtr WindowProxy::Selection() {
  return std::make_shared<SelectionProxy>(
      m_link, m_link->call<std::vector<std::uint64_t>>(kWindow, "Selection", m_id));
}

api::ShapePtr SelectionProxy::Item(int index) {
  // With three shapes, 1 to 3 are valid and 3 reads element 2.
  if (index < 1 || index > Count()) {
    throw api::HostError(api::ErrorCode::NotFound, "No selected shape " + std::to_string(index));
  }
  return std::make_shared<ShapeProxy>(m_link, m_shapes.at(static_cast<std::size_t>(index - 1)));
}

}  // namespace dvn::bus
