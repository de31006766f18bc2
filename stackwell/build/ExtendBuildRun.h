#pragma once

#include <QString>

#include "host/api/Handles.h"
#include "stackwell/StackwellState.h"
#include "stackwell/build/MousePointer.h"
#include "stackwell/build/Progress.h"

// One extendable-shape build: the pieces in their roles, the current error text and the steps
// that every variant shares.
namespace dvn::stackwell {

struct ExtendBuild {
  ExtendBuild(StackwellState& wizardState, Progress& bar) : state(wizardState), progress(bar) {}

  StackwellState& state;
  Progress& progress;
  api::WindowPtr window;
  api::ShapePtr firstEnd;     // right end, or top end
  api::ShapePtr stretchable;  // the piece that fills the room between the ends
  api::ShapePtr secondEnd;    // left end, or bottom end; three-piece shapes only
  QString errorText;          // what a failing host call of the current phase shows
  MousePointer pointer;
  bool changed = false;  // the document was changed inside the build's undo step

  // Yields, throws BuildCancelled when the user has cancelled, else steps the progress bar.
  void checkpoint();
  // Yields without the cancel test.
  void yield();
};

// Adds 5 to the progress bar while it is below 50.
void StepProgress(Progress& progress);

// Runs a variant's steps: false after a cancel, or after a failure, which shows the current
// error text.
bool RunExtendVariant(ExtendBuild& build, void (*steps)(ExtendBuild&));

// Builds from the window's selection; each shows its own failure and returns false then.
bool BuildTwoPieceHorizontal(ExtendBuild& build);
bool BuildTwoPieceVertical(ExtendBuild& build);
bool BuildThreePieceHorizontal(ExtendBuild& build);
bool BuildThreePieceVertical(ExtendBuild& build);

}  // namespace dvn::stackwell
