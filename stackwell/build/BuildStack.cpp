/*
 * Builds a stack from one source shape of the stored selection. BuildStack creates a StackBuilder,
 * and run() drives build() and turns a false return or an exception into a rollback, except that a
 * cancel keeps what was made. The order in build() matters: openDrawing supplies the document,
 * window, page and source that later steps read, and readSettings supplies the rotation class that
 * decides whether the temporary rectangle stays and when the group is sized. The host's alert
 * response is saved before it is replaced, and success, failure and cancel each put it back.
 */
#include "stackwell/build/BuildStack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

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
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/UndoScope.h"
#include "host/api/Window.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/build/BuildControl.h"
#include "stackwell/build/StackBuildRun.h"

namespace dvn::stackwell {
namespace {

constexpr char kBuildStep[] = "Build Stack";

// 0 unrotated, 1 a quarter or half turn, 2 any other angle.
int RotationClass(double degrees) {
  // The sign is dropped, so -90 counts as 90, and the tolerance absorbs rounding in the host's
  // angle. An angle of 45 matches none of the three and gives 2.
  const auto is = [degrees](double angle) { return std::abs(std::abs(degrees) - angle) < 1e-9; };
  if (is(0)) return 0;
  return is(90) || is(180) ? 1 : 2;
}

// Runs a step of a failure path whose own failure changes nothing.
template <typename Step>
void IgnoringFailures(Step step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

}  // namespace

bool StackBuilder::run() {
  m_build.progress.setMaximum(100);
  // This general text holds until build() reaches the phase that has its own text, 122.
  m_failureText = Text(113);
  try {
    if (build()) return true;
  } catch (const BuildCancelled&) {
    // A cancelled build stays as far as it got: one step to undo.
    cancelled();
    return false;
  } catch (const api::HostError& error) {
    // The phase's text names a cause that a lost host is not.
    if (error.code() == api::ErrorCode::Disconnected) m_failureText = Text(113);
    generalFailure();
  } catch (const std::exception&) {
    generalFailure();
  }
  rollBack();
  return false;
}

// A build that failed is undone as the one step it made.
void StackBuilder::rollBack() {
  if (!m_changed) return;
  IgnoringFailures([this] {
    // Undo is called only when the top step carries this build's name, so an earlier step of the
    // user's stays.
    if (m_document->UndoName() == kBuildStep) m_document->Undo();
  });
}

bool StackBuilder::build() {
  // This comes before the undo scope because it finds the document the scope needs.
  if (!openDrawing()) return false;
  const api::UndoScope undoStep(m_document, kBuildStep);
  readSettings();
  if (!evaluateLengths() || !checkCount()) return false;
  check();
  m_x0 = m_source->Cells("PinX")->ResultIU();
  m_y0 = m_source->Cells("PinY")->ResultIU();
  m_pointer.toArrow();
  check();
  findLabelStyle();
  m_failureText = Text(122);
  // The old value must be read before the next line overwrites it. A filled m_savedAlertResponse
  // also tells the failure paths that there is something to restore.
  m_savedAlertResponse = ConnectedHost().AlertResponse();
  ConnectedHost().SetAlertResponse(1);
  copySource();
  groupMembers();
  pinBaseShape();
  // The group is sized once: here for classes 0 and 1, or after the duplication for class 2.
  if (m_rotationClass != 2) sizeGroup();
  addScratchRows();
  check();
  duplicateBaseShape();
  if (m_rotationClass == 2) sizeGroup();
  check();
  writeVariant();
  placeGroup();
  return finish();
}

// Host, document, window and source shape.
bool StackBuilder::openDrawing() {
  if (frame::EnsureHost() != kHostAvailable) return false;
  if (!ConnectedHost().ActiveDocument()) {
    ConnectedHost().Documents()->Add("");
    frame::ShowMessage(Text(114), kMessageFlags, Text(10));
    return false;
  }
  if (frame::ReadSeparators() != 0) frame::ShowMessage(Text(113), kMessageFlags, Text(10));
  check();
  m_window = ConnectedHost().ActiveWindow();
  m_page = ConnectedHost().ActivePage();
  m_document = ConnectedHost().ActiveDocument();
  if (!m_window || m_window->Type() != api::WindowType::Drawing) {
    frame::ShowMessage(Text(115), kMessageFlags, Text(10));
    return false;
  }
  if (!m_state.StackSelection) throw api::HostError(api::ErrorCode::NotFound, "no selection");
  // Only item 1 is taken as the source, even when the selection holds more shapes.
  m_source = m_state.StackSelection->Item(1);
  check();
  return true;
}

void StackBuilder::readSettings() {
  m_rotationClass = RotationClass(m_source->Cells("Angle")->Result(api::units::Degrees));
  check();
  m_fixed = m_state.stackType == 1;
  m_vertical = m_state.stackAlignment != 0;
}

// The typed spacing and offset, evaluated by the host in a temporary rectangle far left of the
// page. A rotated source keeps the rectangle for its wrapper group.
bool StackBuilder::evaluateLengths() {
  QString option = Text(126);
  try {
    m_temporary = m_page->DrawRectangle(-30, 0, -30.1, 0);
    // Set once the rectangle exists, so from here on a failure is rolled back.
    m_changed = true;
    const api::CellPtr width = m_temporary->Cells("Width");
    width->SetFormula(m_state.stackSpacing.toStdString());
    m_build.s = width->ResultIU();
    // Changed before the second formula is written, so that a refusal names the offset and not the
    // spacing.
    option = Text(127);
    width->SetFormula(m_state.stackScattering.toStdString());
    m_build.d = width->ResultIU();
    if (m_rotationClass == 0) {
      m_temporary->Delete();
      m_temporary.reset();
    }
    return true;
  } catch (const api::HostError&) {
    optionFailure(option);
    return false;
  }
}

void StackBuilder::optionFailure(const QString& option) {
  frame::ShowMessage(Text(124) + option, kMessageFlags, Text(10));
  // Each clean-up step is wrapped separately, so that one failing does not keep the next from
  // running.
  if (m_temporary) IgnoringFailures([this] { m_temporary->Delete(); });
  IgnoringFailures([this] { m_window->Select(m_source, api::kSelectAdd); });
  // The refused formula may really have been a lost host, so that is tested last and reported with
  // its own text.
  IgnoringFailures([] {
    if (frame::EnsureHost() != kHostAvailable)
      frame::ShowMessage(Text(150), kHostMissingFlags, frame::ProgramTitle());
  });
}

bool StackBuilder::checkCount() {
  check();
  // The sign is ignored and zero becomes one: -3 gives 3, 0 gives 1. Counts up to 50 pass and 51
  // is refused. In int, even -32768 has a positive counterpart, which then fails the limit.
  m_build.N = std::max(1, std::abs(static_cast<int>(m_state.stackCount)));
  if (m_build.N <= 50) return true;
  frame::ShowMessage(Text(124) + Text(125), kMessageFlags, Text(10));
  m_window->Select(m_source, api::kSelectAdd);
  return false;
}

bool StackBuilder::finish() {
  check();
  m_pointer.toDefault();
  AdvanceProgress(m_build.progress);
  if (frame::EnsureHost() == kHostAvailable) {
    // build() has stored the value before it calls finish, so the optional is filled here.
    ConnectedHost().SetAlertResponse(*m_savedAlertResponse);
    return true;
  }
  frame::ShowMessage(Text(150), kHostMissingFlags, frame::ProgramTitle());
  return false;
}

void StackBuilder::check() {
  // The cancel test throws before the progress bar moves, so a cancelled step is not counted.
  YieldAndTestCancel(m_state);
  AdvanceProgress(m_build.progress);
}

// Puts the saved alert response back on a connected host; a lost host gets text 150.
void StackBuilder::restoreAlertResponse() {
  if (frame::EnsureHost() != kHostAvailable) {
    frame::ShowMessage(Text(150), kHostMissingFlags, frame::ProgramTitle());
    return;
  }
  if (m_savedAlertResponse) ConnectedHost().SetAlertResponse(*m_savedAlertResponse);
}

void StackBuilder::cancelled() {
  m_pointer.toDefault();
  // A cancel before the response was changed has nothing to restore and does not ask for the host.
  if (m_savedAlertResponse) IgnoringFailures([this] { restoreAlertResponse(); });
}

void StackBuilder::generalFailure() {
  IgnoringFailures([this] { frame::ShowMessage(m_failureText, kMessageFlags, Text(10)); });
  m_pointer.toDefault();
  // ConnectedHost throws when the host is gone; that is swallowed here, and restoreAlertResponse
  // then reports the loss.
  if (m_eventsOff) IgnoringFailures([] { ConnectedHost().SetEventsEnabled(true); });
  // Called even with nothing saved, because it also tells the user about a lost host.
  IgnoringFailures([this] { restoreAlertResponse(); });
}

bool BuildStack(StackwellState& state, Progress& progress) {
  try {
    return StackBuilder(state, progress).run();
  } catch (...) {
    // This also covers exceptions from the constructor and from the handlers inside run(), so the
    // caller gets false instead.
    return false;
  }
}

}  // namespace dvn::stackwell
