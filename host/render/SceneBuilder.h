#pragma once

#include "Scene.h"
#include "host/api/Pages.h"

namespace dvn::render {

// The page's shapes, bottom first, each group's members in their order. Throws api::HostError
// when the host fails.
Scene buildScene(api::Page& page);

}  // namespace dvn::render
