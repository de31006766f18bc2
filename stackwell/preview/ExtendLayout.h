#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Where an extendable shape's formulas put its pieces when the group has a given length: spans
// along the axis, measured from the group's start (its left or bottom edge).
namespace dvn::stackwell {

// What the formulas work from, in inches along the axis.
struct ExtendMeasures {
  bool threePieces = false;
  std::int16_t middle = 0;  // ExtendMiddle: 0 stretched, 1 tiled, 2 tiles spaced
  double firstEnd = 0;      // the right or top end's length
  double secondEnd = 0;     // the left or bottom end's; three pieces only
  double tile = 0;          // the middle piece's own length, which a tile keeps
  double startSpacing = 0;  // between the second end and the middle; three pieces only
  double endSpacing = 0;    // between the middle and the first end
  int copies = 0;           // the tiles a tiled middle has
};

struct Span {
  double start = 0;
  double length = 0;
};

struct ExtendSpans {
  Span firstEnd;
  Span secondEnd;            // three pieces only
  std::vector<Span> middle;  // the stretched piece or each tile shown; none when squeezed out
};

ExtendSpans LayOutExtendable(const ExtendMeasures& measures, double length);

// The tiles a build makes for a group of `length`: three times the whole tiles that fit, at
// least 10 and at most 50.
int TilesMade(const ExtendMeasures& measures, double length);

// The lengths a preview shows, stretched then squeezed: room for two and a half times the
// middle's own length, then for half of it (one and a half tiles for a tiled middle).
std::array<double, 2> PreviewLengths(const ExtendMeasures& measures);

}  // namespace dvn::stackwell
