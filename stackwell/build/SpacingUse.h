#pragma once

#include "stackwell/StackwellState.h"

namespace dvn::stackwell {

// Which spacings the chosen extendable shape uses: a three-piece shape both; a two-piece shape
// the one beside its static end, the first (top) when it stretches vertically, else the second
// (right).
inline bool UsesFirstSpacing(const StackwellState& state) {
  return state.ExtendShapeType != 0 || state.ExtendAlignment != 0;
}

inline bool UsesSecondSpacing(const StackwellState& state) {
  return state.ExtendShapeType != 0 || state.ExtendAlignment == 0;
}

}  // namespace dvn::stackwell
