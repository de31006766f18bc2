#pragma once

#include <optional>
#include <vector>

#include "host/render/Scene.h"
#include "stackwell/StackwellState.h"

// What a preview of an extendable shape is drawn from: its pieces as the host's scene code
// draws them, and their sizes.
namespace dvn::stackwell {

struct PieceLook {
  std::vector<render::Item> items;  // in page coordinates
  double width = 0;
  double height = 0;
};

struct ExtendSource {
  PieceLook firstEnd;
  PieceLook middle;  // the stretchable piece, or a tile of a built tiled middle that shows
  std::optional<PieceLook> secondEnd;
  // What a built shape tells of itself: its direction, its length along it, what its spacings
  // are multiplied by, and its three-piece middle's own length. A new shape has no direction,
  // and its pieces' extent as length.
  std::optional<bool> vertical;
  double length = 0;
  double spacingScale = 1;
  double tile = 0;  // 0: the middle piece's length
};

// The pieces of the extendable shape being reconfigured, else the pieces picked so far (a
// second end only when one was picked). Nothing before the first two are picked, when a piece
// is not on the page, or when the host fails.
std::optional<ExtendSource> ExtendPreviewSource(const StackwellState& state);

}  // namespace dvn::stackwell
