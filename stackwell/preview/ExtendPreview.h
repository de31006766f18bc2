#pragma once

#include <cstdint>

#include "host/render/Scene.h"
#include "stackwell/preview/ExtendLayout.h"
#include "stackwell/preview/ExtendSource.h"

// The picture of an extendable shape before it is built or rewritten: its pieces placed as the
// formulas will place them, at a stretched and at a squeezed length.
namespace dvn::stackwell {

// The options page's choices, spacings in inches as typed.
struct ExtendChoice {
  bool threePieces = false;
  bool vertical = false;
  std::int16_t middle = 0;  // ExtendMiddle
  double offset1 = 0;       // the left or top spacing
  double offset2 = 0;       // the right or bottom spacing
};

// Whether the source has every piece the choice needs.
bool CanPreview(const ExtendSource& source, const ExtendChoice& choice);

// The choice applied to the source's pieces, as the build's formulas will see them. The tiles
// are those of the built middle, or those a build would make at the pieces' present length.
ExtendMeasures MeasuresOf(const ExtendSource& source, const ExtendChoice& choice);

// The shape at one length, its pieces where the formulas put them along the axis (from 0) and
// where they are across it. Empty when the source lacks a piece.
render::Scene ExtendAt(const ExtendSource& source, const ExtendChoice& choice, double length);

// The shape stretched, and beside it (below a horizontal one, right of a vertical one)
// squeezed. Empty when the source lacks a piece.
render::Scene ExtendPreview(const ExtendSource& source, const ExtendChoice& choice);

}  // namespace dvn::stackwell
