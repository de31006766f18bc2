/*
 * Turns a page into lines of text by walking its shapes in order, descending into each group right
 * after its own line, so that two builds can be compared line by line.
 */
#include "bench/stack/ReadBack.h"

#include <algorithm>
#include <cstdio>

#include "host/api/Cell.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"

namespace dvn::bench {
namespace {

void read(const api::ShapesPtr& shapes, std::vector<std::string>& out) {
  for (int i = 1; i <= shapes->Count(); ++i) {
    const api::ShapePtr shape = shapes->Item(i);
    std::string line = shape->Name();
    for (const char* cell : {"PinX", "PinY", "Width", "Height"}) {
      char value[40];
      // Twelve significant digits drop rounding noise: 0.1 + 0.2 prints as 0.3.
      std::snprintf(value, sizeof value, " %s=%.12g", cell, shape->Cells(cell)->ResultIU());
      line += value;
    }
    out.push_back(std::move(line));
    if (shape->IsGroup()) read(shape->Shapes(), out);
  }
}

}  // namespace

std::vector<std::string> ReadBack(api::Page& page) {
  std::vector<std::string> out;
  read(page.Shapes(), out);
  return out;
}

std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  // The four-iterator form stops at the end of the shorter list, so {A} against {A, B} yields
  // "(nothing) against B".
  const auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (x == a.end() && y == b.end()) return {};
  return (x == a.end() ? std::string("(nothing)") : *x) + " against " +
         (y == b.end() ? std::string("(nothing)") : *y);
}

}  // namespace dvn::bench
