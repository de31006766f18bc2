#pragma once

#include <QString>

#include "stackwell/build/ExtendBuildRun.h"

// A three-piece shape's middle as whole copies at its own length instead of one stretched piece.
namespace dvn::stackwell {

struct MiddleTiles {
  bool vertical = false;
  bool spaced = false;  // spread the copies evenly instead of packing them from the start end
  QString G;            // the group's name; its "Scratch.C1" holds one tile's length
  QString F;            // the middle piece's cross-size formula
  QString m;            // its scratch row holding the spacings and the ends' lengths
};

// The fewest and the most copies a tiled middle is made with.
inline constexpr int kMinTiles = 10;
inline constexpr int kMaxTiles = 50;

// The copies a middle is made with when `whole` tiles fit at their own length now: three times
// as many, within kMinTiles and kMaxTiles.
int TileCopies(double whole);

// The middle piece becomes tile 1 and is copied into the group, each tile with its number in
// its own scratch row. The room between the ends and their spacings is always covered: the
// whole tiles that fit at their own length are shown (packed from the start end, or spread
// evenly); one tile squeezed to the room when not even one fits; past the copies made, the
// copies share the room evenly. Tiles not shown shrink to nothing. Throws HostError.
void WriteTiledMiddle(ExtendBuild& build, const MiddleTiles& tiles);

}  // namespace dvn::stackwell
