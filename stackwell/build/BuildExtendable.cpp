/*
 * Builds an extendable shape from the pieces and options in the wizard state. BuildExtendable
 * makes one ExtendBuild that every step shares; Build checks host, document, window and pieces,
 * ValidateOffsets tries the spacing texts, and BuildVariant runs one of four variants with host
 * events off. Checkpoints between the steps may throw BuildCancelled. The trial and the variant
 * run inside one named undo scope, which has ended by the time RollBack looks for that name.
 */
#include "stackwell/build/BuildExtendable.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "frame/ProgramTitle.h"
#include "frame/dvnInterface.h"
#include "frame/dvnLocal.h"
#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/HostError.h"
#include "host/api/Shape.h"
#include "host/api/UndoScope.h"
#include "host/api/Window.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/StackwellState.h"
#include "stackwell/build/BuildControl.h"
#include "stackwell/build/ExtendBuildRun.h"
#include "stackwell/build/SpacingUse.h"

namespace dvn::stackwell {
namespace {

constexpr char kBuildStep[] = "Build Extendable Shape";

void ShowBuildMessage(int text) {
  frame::ShowMessage(Text(text), kMessageFlags, Text(10));
}

void AssignPieces(ExtendBuild& build) {
  const StackwellState& state = build.state;
  // Any other type leaves the roles null, and Build's test for missing pieces then ends the build.
  if (state.ExtendShapeType != 0 && state.ExtendShapeType != 1) return;
  build.firstEnd = state.FirstPiece;
  build.stretchable = state.SecondPiece;
  if (state.ExtendShapeType == 1) build.secondEnd = state.ThirdPiece;
}

// Tries the spacing texts the shape uses as the first end's width formula, then puts the
// formula back.
bool ValidateOffsets(ExtendBuild& build) {
  const StackwellState& state = build.state;
  // Declared outside the try block so that the handler can still put the formula back.
  api::CellPtr width;
  std::optional<std::string> remembered;
  try {
    build.window->Select(build.firstEnd, api::kSelectAdd);
    // The first end itself: the selection may hold other shapes before it.
    width = build.firstEnd->Cells("Width");
    remembered = width->Formula();
    // Set before the first write, so that a failure in any later step makes RollBack act.
    build.changed = true;
    if (UsesFirstSpacing(state)) width->SetFormula(state.Offset1Text.toStdString());
    if (UsesSecondSpacing(state)) width->SetFormula(state.Offset2Text.toStdString());
    // A successful trial also restores the formula, because the trial is only meant to find texts
    // the host refuses.
    width->SetFormula(*remembered);
    return true;
  } catch (const api::HostError&) {
    ShowBuildMessage(136);
    try {
      // Nothing is remembered when the failure came before the formula was read, and width may
      // then be null.
      if (remembered) width->SetFormula(*remembered);
    } catch (const api::HostError&) {
    }
    return false;
  }
}

bool RunVariant(ExtendBuild& build) {
  // Type 1 with alignment 0, for example, runs the three-piece horizontal variant.
  const bool threePieces = build.state.ExtendShapeType != 0;
  const bool vertical = build.state.ExtendAlignment != 0;
  if (threePieces)
    return vertical ? BuildThreePieceVertical(build) : BuildThreePieceHorizontal(build);
  return vertical ? BuildTwoPieceVertical(build) : BuildTwoPieceHorizontal(build);
}

// Where the wizard cannot go on at all: it ends through its cancel states.
bool EndWizard(StackwellState& state) {
  state.CancelRequested = -1;
  return false;
}

bool HostLost() {
  frame::ShowMessage(Text(150), kHostMissingFlags, frame::ProgramTitle());
  return false;
}

// Events are off while the variant runs.
bool BuildVariant(ExtendBuild& build) {
  if (frame::EnsureHost() != kHostAvailable) return HostLost();
  ConnectedHost().SetEventsEnabled(false);
  if (!RunVariant(build)) {
    // The variant can fail because the host is gone, so the host is tested again before events are
    // switched back on.
    if (frame::EnsureHost() == kHostAvailable) ConnectedHost().SetEventsEnabled(true);
    return false;
  }
  if (frame::EnsureHost() != kHostAvailable) return HostLost();
  ConnectedHost().SetEventsEnabled(true);
  build.pointer.toDefault();
  build.yield();
  // A cancel that arrives during this last yield makes the build count as not built, though the
  // shape is complete.
  if (build.state.CancelRequested) return false;
  StepProgress(build.progress);
  return true;
}

bool Build(ExtendBuild& build) {
  // StepProgress adds 5 at a time, so ten steps from 0 fill the bar.
  build.progress.setMaximum(50);
  AssignPieces(build);
  build.checkpoint();
  if (frame::EnsureHost() != kHostAvailable) return EndWizard(build.state);
  if (!ConnectedHost().ActiveDocument()) {
    ConnectedHost().Documents()->Add("");
    ShowBuildMessage(114);
    return EndWizard(build.state);
  }
  build.checkpoint();
  build.window = ConnectedHost().ActiveWindow();
  if (!build.window || build.window->Type() != api::WindowType::Drawing) {
    ShowBuildMessage(115);
    return false;
  }
  // This scope is local to Build, so it ends on every return or throw, before the callers reach
  // RollBack.
  const api::UndoScope undoStep(build.window->Document(), kBuildStep);
  build.checkpoint();
  // A nonzero answer only shows a message; the build goes on.
  if (frame::ReadSeparators() != 0) ShowBuildMessage(113);
  if (!build.firstEnd || !build.stretchable ||
      (build.state.ExtendShapeType == 1 && !build.secondEnd))
    throw api::HostError(api::ErrorCode::NotFound, "a piece is missing");
  if (!ValidateOffsets(build)) return false;
  build.checkpoint();
  return BuildVariant(build);
}

// A build that failed is undone as the one step it made; a cancelled one stays as far as it got.
void RollBack(const ExtendBuild& build) {
  // A cancel can also arrive here as a plain false from BuildVariant, so the flag is tested as
  // well as the exception.
  if (!build.changed || build.state.CancelRequested) return;
  try {
    const api::DocumentPtr document = build.window->Document();
    // The name is compared first, so that an earlier step of the user's is not undone when this
    // build left none on top.
    if (document->UndoName() == kBuildStep) document->Undo();
  } catch (const std::exception&) {
  }
}

bool BuildOrRollBack(ExtendBuild& build) {
  const bool built = Build(build);
  if (!built) RollBack(build);
  return built;
}

}  // namespace

bool BuildExtendable(StackwellState& state, Progress& progress) {
  ExtendBuild build(state, progress);
  try {
    return BuildOrRollBack(build);
  } catch (const BuildCancelled&) {
  } catch (const std::exception&) {
    RollBack(build);
    try {
      ShowBuildMessage(113);
      // The exception may have left BuildVariant between switching events off and on, so they are
      // switched on here.
      if (frame::EnsureHost() == kHostAvailable) ConnectedHost().SetEventsEnabled(true);
    } catch (...) {
    }
  } catch (...) {
  }
  return false;
}

}  // namespace dvn::stackwell
