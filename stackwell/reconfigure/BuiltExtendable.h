#pragma once

#include <QString>
#include <optional>

#include "host/api/Handles.h"
#include "stackwell/StackwellState.h"

// An extendable shape this program built, recognised from its group's spacing cells.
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
};

// The extendable shape that `shape` is, or nothing when it is not one of ours or no longer
// fits one. A host failure answers nothing.
std::optional<BuiltExtendable> ReadBuiltExtendable(const api::ShapePtr& shape);

// Sets the extend options of `state` to the shape's pieces, alignment, middle and spacings (the
// texts of its spacing properties).
void ReadExtendOptions(const BuiltExtendable& shape, StackwellState& state);

}  // namespace dvn::stackwell
