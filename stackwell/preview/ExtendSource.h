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
  PieceLook middle;  // the stretchable piece, or one tile of a built tiled middle
  std::optional<PieceLook> secondEnd;
  int tiles = 0;            // the tiles a built tiled middle has; 0 otherwise
  double spacingScale = 1;  // what a built shape multiplies its spacings by
};

// The pieces of the extendable shape being reconfigured, else the pieces picked so far (a
// second end only when one was picked). Nothing before the first two are picked, when a piece
// is not on the page, or when the host fails.
std::optional<ExtendSource> ExtendPreviewSource(const StackwellState& state);

}  // namespace dvn::stackwell
