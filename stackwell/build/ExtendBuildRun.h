#pragma once

#include <QString>
#include <functional>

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

// What a variant's formulas are made from: read by a build from the pieces it groups, or by a
// rewrite from a shape built before. Sizes are in the variant's own width and height.
struct ExtendLayout {
  api::ShapePtr group{};
  QString G{};   // the group's name
  QString E1{};  // the first end's name, then the second end's
  QString E2{};
  QString F{};                           // the stretchable piece's cross-size formula, universal
  float w1 = 0, h1 = 0, w2 = 0, h2 = 0;  // the first end's and the second end's sizes
  float g = 0;                           // the group's cross size that the spacings are scaled from
  float middleLength = 0;                // three pieces: the middle's own length along the axis
  float cross = 0;                       // and the group's cross size it is measured against
  bool addRows = true;  // a build adds the group's rows; a rewrite finds them there
  // The piece's scratch row for the variant's cells, by number.
  std::function<int(const api::ShapePtr&)> scratchRow{};
};

// Writes the chosen variant's rows and formulas into a group that holds the pieces. Throws
// HostError.
void WriteExtendVariant(ExtendBuild& build, const ExtendLayout& layout);
void WriteTwoPieceVariant(ExtendBuild& build, const ExtendLayout& layout);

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
