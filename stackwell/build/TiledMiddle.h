#pragma once

#include <QString>

#include "stackwell/build/ExtendBuildRun.h"

// A three-piece shape's middle as whole copies at its own length instead of one stretched piece.
namespace dvn::stackwell {

struct MiddleTiles {
  bool vertical = false;
  bool spaced = false;  // spread the copies evenly instead of packing them from the start end
  QString G;            // the group's name
  QString F;            // the middle piece's cross-size formula
  QString m;            // its scratch row holding the spacings and the ends' lengths
  float length = 0;     // its length along the axis before grouping
  float cross = 0;      // the group's cross size after grouping
};

// The most copies a tiled middle is made with.
inline constexpr int kMaxTiles = 50;

// The middle piece becomes tile 1 and is copied into the group: each tile has its number in
// its second scratch row, the tile count is the whole copies that fit between the ends and
// their spacings (recomputed by formulas as the group is resized), and tiles past the count
// shrink to nothing. The copies made are three times the present count, at least 10 and at
// most kMaxTiles. Throws HostError.
void WriteTiledMiddle(ExtendBuild& build, const MiddleTiles& tiles);

}  // namespace dvn::stackwell
