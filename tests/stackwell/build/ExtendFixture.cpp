/*
 * Draws the sample pieces on the page and records them, with one case's options, in the state
 * before a build.
 */
#include "tests/stackwell/build/ExtendFixture.h"

namespace dvn::stackwell::testing {

Pieces ExtendTest::drawPieces(const ExtendKind& kind) {
  double start = 1;
  const auto piece = [&](double length) {
    const double end = start + length;
    const api::ShapePtr shape =
        kind.vertical ? drawRectangle(1, start, 2, end) : drawRectangle(start, 1, end, 2);
    start = end;
    return shape;
  };
  Pieces pieces;
  // The calls' order is the layout, as a piece starts where the previous one ended: three pieces
  // span 1 to 1.5, 1.5 to 3.5 and 3.5 to 4 in.
  if (kind.threePieces) pieces.secondEnd = piece(0.5);
  pieces.stretchable = piece(2);
  pieces.firstEnd = piece(0.5);
  return pieces;
}

void ExtendTest::choose(const ExtendKind& kind, const Pieces& pieces, const QString& offset1,
                        const QString& offset2) {
  state.ShapeKind = 1;
  state.ExtendShapeType = kind.threePieces ? 1 : 0;
  state.ExtendAlignment = kind.vertical ? 1 : 0;
  state.Offset1Text = offset1;
  state.Offset2Text = offset2;
  state.FirstPiece = pieces.firstEnd;
  state.SecondPiece = pieces.stretchable;
  state.ThirdPiece = pieces.secondEnd;
}

}  // namespace dvn::stackwell::testing
