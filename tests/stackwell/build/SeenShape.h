#pragma once

#include <string>
#include <vector>

#include "host/api/Handles.h"
#include "tests/stackwell/build/ExtendFixture.h"

namespace dvn::stackwell::testing {

// What a person sees of an extendable shape: its size, and each piece's and shown tile's box.
struct Seen {
  double width = 0, height = 0;
  Box firstEnd, secondEnd;
  std::vector<Box> tiles;  // first along the axis first
};

bool Visible(const Box& box);
Seen SeenOf(const api::ShapePtr& group, const Pieces& pieces, bool vertical);
void ExpectSameBox(const Box& actual, const Box& expected, const std::string& what);
void ExpectSameShape(const Seen& actual, const Seen& expected);

}  // namespace dvn::stackwell::testing
