#pragma once

#include <QString>
#include <ostream>

#include "host/api/Handles.h"
#include "tests/stackwell/build/BuildFixture.h"

namespace dvn::stackwell::testing {

struct ExtendKind {
  bool threePieces = false;
  bool vertical = false;
};

inline void PrintTo(const ExtendKind& kind, std::ostream* out) {
  *out << (kind.threePieces ? "three-piece " : "two-piece ")
       << (kind.vertical ? "vertical" : "horizontal");
}

// The pieces in their roles: the first end is the right or top end, the second end the left or
// bottom end of a three-piece shape.
struct Pieces {
  api::ShapePtr firstEnd;
  api::ShapePtr stretchable;
  api::ShapePtr secondEnd;
};

class ExtendTest : public BuildTest {
 protected:
  using BuildTest::BuildTest;
  // The sample's pieces side by side along the axis from 1 in.: ends 0.5 in. long, the
  // stretchable piece 2 in., all 1 in. across; the second end first, the first end last.
  Pieces drawPieces(const ExtendKind& kind);
  // Records the pieces and the options, as the pages do.
  void choose(const ExtendKind& kind, const Pieces& pieces, const QString& offset1 = "0 in.",
              const QString& offset2 = "0 in.");
};

}  // namespace dvn::stackwell::testing
