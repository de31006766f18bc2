#pragma once

#include <optional>

#include "host/api/Handles.h"

// The members of a built extendable shape in their roles, told apart by the formulas of their
// place along the axis.
namespace dvn::stackwell {

struct BuiltPieces {
  api::ShapePtr firstEnd;   // the right or top end
  api::ShapePtr middle;     // the stretched piece, or a tile that shows
  api::ShapePtr secondEnd;  // the left or bottom end; null on a two-piece shape
  int tiles = 0;            // the tiles of a tiled middle; 0 when it is one stretched piece
  double spacingScale = 1;  // the group's size across the axis to its size when it was built
};

// Nothing when a member fits no role, a role is missing, or no tile shows. A host failure
// throws HostError.
std::optional<BuiltPieces> ReadBuiltPieces(const api::ShapePtr& group, bool vertical);

}  // namespace dvn::stackwell
