#pragma once

#include <QString>
#include <cstdint>

#include "host/api/Handles.h"
#include "stackwell/StackwellState.h"

// The checks a selection page runs on the host's selection, and what it records.
namespace dvn::stackwell {

enum class PiecePage { First, Second, Third };

struct PieceCheck {
  bool hostAvailable = true;
  QString message;  // empty when the selection is accepted
  api::SelectionPtr selection;
  api::ShapePtr shape;     // the first selected shape
  std::uint64_t page = 0;  // the key of the page it lies on
};

// Runs the page's checks in order on the current selection of the host; the first that fails
// gives its message. A host call that fails counts as its check failing.
PieceCheck CheckPieceSelection(PiecePage page, const StackwellState& state);

// Records an accepted selection and returns the event the page leaves.
std::int16_t RecordPiece(PiecePage page, const PieceCheck& check, StackwellState& state);

}  // namespace dvn::stackwell
