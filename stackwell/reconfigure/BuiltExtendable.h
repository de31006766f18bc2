#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "host/api/Handles.h"
#include "stackwell/StackwellState.h"

// An extendable shape this program built, recognised from its group's and pieces' formulas.
namespace dvn::stackwell {

struct BuiltExtendable {
  api::ShapePtr group;
  bool threePieces = false;
  bool vertical = false;
  std::int16_t middle = 0;  // ExtendMiddle: 0 stretched, 1 tiled, 2 tiles spaced
  // The spacing properties the shape has, by the option they hold; empty when it has none.
  QString firstRow;   // Offset1Text: the left or top spacing
  QString secondRow;  // Offset2Text: the right or bottom spacing
  QString firstText;  // their texts
  QString secondText;

  api::ShapePtr firstEnd;
  api::ShapePtr secondEnd;            // three pieces only
  api::ShapePtr stretchable;          // the stretched middle, or tile 1
  std::vector<api::ShapePtr> copies;  // the other tiles
  int secondEndRow = 0;               // the scratch rows the build wrote, from 1
  int stretchableRow = 0;
  int tileRow = 0;           // tile 1's own row; 0 when stretched
  bool legacyTiles = false;  // tiles with the earlier formulas, which a rewrite replaces
  float scale = 0;           // the cross size the spacings are scaled from
  double middleLength = 0;   // the middle's own length along the axis, which a tile keeps
  double middleCross = 0;    // the stretchable piece's cross size, unshrunk
};

// The extendable shape that `shape` is, or nothing when it is not one of ours or no longer
// fits one. A host failure answers nothing.
std::optional<BuiltExtendable> ReadBuiltExtendable(const api::ShapePtr& shape);

// Sets the extend options of `state` to the shape's pieces, alignment, middle and spacings (the
// texts of its spacing properties; a two-piece shape's one spacing in both).
void ReadExtendOptions(const BuiltExtendable& shape, StackwellState& state);

}  // namespace dvn::stackwell
