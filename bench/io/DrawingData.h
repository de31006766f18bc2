#pragma once

#include <string>
#include <vector>

#include "bench/formula/StackGraph.h"
#include "host/io/DocumentData.h"

namespace dvn::bench {

// A drawing of `shapes` shapes side by side, each with 20 formula cells: its own cells, a
// scratch row and a custom property, some referring to the shape before it.
io::DocumentData drawingData(int shapes);

// Every formula of the drawing, in file order.
std::vector<std::string> formulasOf(const io::DocumentData& data);

// Every formula of the drawing with the shape and the name of its cell, in file order.
std::vector<StackWrite> writesOf(const io::DocumentData& data);

}  // namespace dvn::bench
