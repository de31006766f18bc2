#pragma once

#include <QString>
#include <cstdint>

#include "frame/WizardState.h"
#include "host/api/Handles.h"

namespace dvn::stackwell {

// Stackwell's program-wide values: owned by Main for the run, reached by pages and builders.
struct StackwellState {
  frame::WizardState wizard;

  std::int16_t ShapeKind = 0;  // 0 stackable, 1 extendable
  std::int16_t stackAlignment = 0;
  std::int16_t stackType = 0;  // 0 variable count, 1 fixed count
  std::int16_t stackCount = 4;
  QString stackSpacing = "0 in.";
  QString stackScattering = "0 in.";
  std::int16_t ExtendAlignment = 0;
  std::int16_t ExtendShapeType = 0;  // 0 two pieces, 1 three pieces
  QString Offset1Text = "0 in.";
  QString Offset2Text = "0 in.";
  std::int16_t ExtendMiddle = 0;  // a three-piece middle: 0 stretched, 1 tiled, 2 tiles spaced

  std::int16_t CancelRequested = 0;  // true is -1

  // The built stack or extendable shape being reconfigured; null on a normal start.
  api::ShapePtr ReconfigureShape;
  api::DocumentPtr ReconfigureDocument;  // its document and page; the active ones when null
  api::PagePtr ReconfigurePage;
  bool reconfiguring() const { return static_cast<bool>(ReconfigureShape); }

  api::SelectionPtr StackSelection;
  api::ShapePtr FirstPiece;
  std::uint64_t FirstPiecePage = 0;  // the key of the page the first piece lies on
  api::ShapePtr SecondPiece;
  api::ShapePtr ThirdPiece;
};

}  // namespace dvn::stackwell
