#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/api/Handles.h"
#include "host/formula/CellStore.h"

// The automation objects of the in-process host. Each is a few numbers naming its object in
// the Host; every call looks the object up again.
namespace dvn::model::detail {

class Host;
using HostPtr = std::shared_ptr<Host>;

api::ApplicationPtr makeApplication(HostPtr host);
api::DocumentPtr makeDocument(HostPtr host, int doc);
api::WindowPtr makeWindow(HostPtr host, int window);
api::PagePtr makePage(HostPtr host, int doc, int page);
// The shapes of a page or master (`group` 0) or of a group.
api::ShapesPtr makeShapes(HostPtr host, int doc, int container, int group);
api::ShapePtr makeShape(HostPtr host, int doc, int shape);
api::CellPtr makeCell(HostPtr host, int doc, int shape, formula::CellId cell);
api::MasterPtr makeMaster(HostPtr host, int doc, int container);

inline std::uint64_t keyOf(int doc, int id) {
  return (static_cast<std::uint64_t>(doc) << 32) | static_cast<std::uint32_t>(id);
}

}  // namespace dvn::model::detail
