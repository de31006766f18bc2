#pragma once

#include <string>

#include "Scene.h"

namespace dvn::render {

// The scene as an SVG document, sized in inches to the items' bounds and a margin. Every element
// carries its shape's name in data-shape.
std::string writeSvg(const Scene& scene);

}  // namespace dvn::render
