#include "stackwell/preview/ExtendLayout.h"

#include <algorithm>
#include <cmath>

#include "stackwell/build/TiledMiddle.h"

namespace dvn::stackwell {
namespace {

// Both ends and both spacings: the length at which the middle vanishes.
double Ends(const ExtendMeasures& m) {
  return m.firstEnd + m.endSpacing + (m.threePieces ? m.secondEnd + m.startSpacing : 0);
}

int WholeTiles(const ExtendMeasures& m, double room) {
  if (m.tile <= 0) return 0;
  return std::max(0, static_cast<int>(std::floor(room / m.tile)));
}

// The second end sits at the start, and is pushed out past it when the group is shorter than
// both ends.
double SecondEndStart(const ExtendMeasures& m, double length) {
  const double ends = m.secondEnd + m.firstEnd;
  return length < ends ? length - ends : 0;
}

// The whole tiles that fit, at most the copies made; one squeezed tile when none fits, the
// copies stretched to share the room past them.
std::vector<Span> Tiles(const ExtendMeasures& m, double length) {
  const double room = length - Ends(m);
  if (room <= 0 || m.copies < 1) return {};
  const int whole = WholeTiles(m, room);
  const int count = std::min(m.copies, std::max(1, whole));
  const double each = whole >= 1 && whole <= m.copies ? m.tile : room / count;
  const double gap = m.middle == 2 ? (room - count * each) / (count + 1) : 0;
  const double start = m.secondEnd + m.startSpacing + gap;
  std::vector<Span> tiles;
  for (int i = 0; i < count; ++i) tiles.push_back({start + i * (each + gap), each});
  return tiles;
}

}  // namespace

ExtendSpans LayOutExtendable(const ExtendMeasures& m, double length) {
  ExtendSpans spans;
  spans.firstEnd = {length - m.firstEnd, m.firstEnd};
  if (m.threePieces) spans.secondEnd = {SecondEndStart(m, length), m.secondEnd};
  if (m.threePieces && m.middle != 0) {
    spans.middle = Tiles(m, length);
  } else if (length > Ends(m)) {
    const double start = m.threePieces ? m.secondEnd + m.startSpacing : 0;
    spans.middle.push_back({start, length - Ends(m)});
  }
  return spans;
}

int TilesMade(const ExtendMeasures& m, double length) {
  return TileCopies(WholeTiles(m, length - Ends(m)));
}

std::array<double, 2> PreviewLengths(const ExtendMeasures& m) {
  const double squeezed = m.threePieces && m.middle != 0 ? 1.5 : 0.5;
  return {Ends(m) + 2.5 * m.tile, Ends(m) + squeezed * m.tile};
}

}  // namespace dvn::stackwell
