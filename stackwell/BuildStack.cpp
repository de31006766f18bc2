/*
 * Builds a stack from the selected shape by driving the host through its cells, windows and
 * shapes. StackBuilder::build runs the steps in a fixed order: evaluate the typed lengths, copy
 * the source, group the copy with helper rectangles, link it to the group through Scratch cells,
 * duplicate it, write the formulas of one of four variants and place the group. The steps share
 * m_build, which is filled as they go, so each one relies on those before it. Checkpoints in
 * between move the progress and throw on a cancel, and run() turns exceptions into a clean-up and
 * a false result.
 */
#include "stackwell/BuildStack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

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
#include "host/api/Shapes.h"
#include "host/api/Styles.h"
#include "host/api/Window.h"
#include "stackwell/BuildControl.h"
#include "stackwell/FixedStack.h"
#include "stackwell/FormulaWrites.h"
#include "stackwell/MousePointer.h"
#include "stackwell/NumberText.h"
#include "stackwell/RowRoutines.h"
#include "stackwell/StackBuild.h"
#include "stackwell/StackwellState.h"
#include "stackwell/Texts.h"
#include "stackwell/VariableStack.h"

namespace dvn::stackwell {
namespace {

// The EnsureHost result this code takes as a usable host; with any other value it makes no further
// host calls in that step.
constexpr std::int16_t kHostAvailable = 7;
constexpr int kMessageStyle = 4144;      // exclamation, OK, system-modal
constexpr int kHostMissingStyle = 4145;  // the same with Cancel

// 0 unrotated, 1 a quarter or half turn, 2 any other angle.
int RotationClass(double degrees) {
  // The sign is dropped and 1e-9 is allowed for rounding, so -90 and 90.0000000001 both give class
  // 1, while 45 gives 2.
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

// Fetches the host anew at each call and throws when the pointer is empty, so a host lost halfway
// ends the step as a HostError instead of a null dereference.
api::Application& App() {
  if (!frame::HostApp()) throw api::HostError(api::ErrorCode::Disconnected, "no host");
  return *frame::HostApp();
}

// A plain number in inches, as the group's size and place are written.
QString Inches(double value) {
  return NumberText(value).trimmed();
}

// One run of BuildStack: its steps, its checkpoints and its three ways out.
class StackBuilder {
 public:
  StackBuilder(StackwellState& state, Progress& progress) : m_state(state), m_build(progress) {}
  bool run();

 private:
  bool build();
  bool openDrawing();
  void readSettings();
  bool evaluateLengths();
  void optionFailure(const QString& option);
  bool checkCount();
  void findLabelStyle();
  void copySource();
  void groupMembers();
  void pinBaseShape();
  void sizeGroup();
  void addScratchRows();
  void duplicateBaseShape();
  void writeVariant();
  void placeGroup();
  bool finish();

  void check();
  void generalFailure();
  void cancelled();
  void restoreAlertResponse();

  StackwellState& m_state;
  // Filled step by step: s and d by evaluateLengths, N by checkCount, base by copySource, W and H
  // by groupMembers, r by addScratchRows.
  StackBuild m_build;
  api::WindowPtr m_window;
  api::PagePtr m_page;
  api::DocumentPtr m_document;
  api::ShapePtr m_source;
  // Set by evaluateLengths and emptied there again for an unrotated source; otherwise it lives
  // until copySource deletes it.
  api::ShapePtr m_temporary;
  bool m_fixed = false;
  bool m_vertical = false;
  int m_rotationClass = 0;
  // The source's pin in internal units, read before anything is copied and used only by
  // placeGroup.
  double m_x0 = 0;
  double m_y0 = 0;
  // What generalFailure shows: text 113 at first, text 122 once the steps that write formulas
  // begin.
  QString m_failureText;
  // Empty until build() has read the host's value, which tells the failure paths whether there is
  // anything to put back.
  std::optional<std::int16_t> m_savedAlertResponse;
  // True only between switching the host's events off and on again, so generalFailure knows
  // whether to switch them on.
  bool m_eventsOff = false;
  MousePointer m_pointer;
};

// A false from build() is passed on as it is. A cancel has a handler of its own, so it does not
// show m_failureText.
bool StackBuilder::run() {
  m_build.progress.setMaximum(100);
  m_failureText = Text(113);
  try {
    return build();
  } catch (const BuildCancelled&) {
    cancelled();
  } catch (const std::exception&) {
    generalFailure();
  }
  return false;
}

// Settings and limits are tested before the source is copied, so a refused option leaves no copy
// behind. sizeGroup runs once in either case: before the Scratch rows for rotation classes 0 and
// 1, after the duplicates for class 2, but before writeVariant and placeGroup.
bool StackBuilder::build() {
  if (!openDrawing()) return false;
  readSettings();
  if (!evaluateLengths() || !checkCount()) return false;
  check();
  m_x0 = m_source->Cells("PinX")->ResultIU();
  m_y0 = m_source->Cells("PinY")->ResultIU();
  m_pointer.toArrow();
  check();
  findLabelStyle();
  m_failureText = Text(122);
  // Saved before it is overwritten; finish() or restoreAlertResponse() puts it back.
  m_savedAlertResponse = App().AlertResponse();
  App().SetAlertResponse(1);
  copySource();
  groupMembers();
  pinBaseShape();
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
  // With no document open a new one is added for the user to draw on, and the build ends, since
  // there is no source shape yet.
  if (!App().ActiveDocument()) {
    App().Documents()->Add("");
    frame::ShowMessage(Text(114), kMessageStyle, Text(10));
    return false;
  }
  // A failure to read the separators is only reported; the build goes on.
  if (frame::ReadSeparators() != 0) frame::ShowMessage(Text(113), kMessageStyle, Text(10));
  check();
  m_window = App().ActiveWindow();
  m_page = App().ActivePage();
  m_document = App().ActiveDocument();
  if (!m_window || m_window->Type() != api::WindowType::Drawing) {
    frame::ShowMessage(Text(115), kMessageStyle, Text(10));
    return false;
  }
  // Thrown rather than reported here, so that generalFailure shows text 113.
  if (!m_state.StackSelection) throw api::HostError(api::ErrorCode::NotFound, "no selection");
  // Items count from 1; further selected shapes are ignored.
  m_source = m_state.StackSelection->Item(1);
  check();
  return true;
}

void StackBuilder::readSettings() {
  m_rotationClass = RotationClass(m_source->Cells("Angle")->Result(api::units::Degrees));
  check();
  // Type 1 is the fixed stack and any other value the variable one; alignment 0 is horizontal and
  // any other value vertical.
  m_fixed = m_state.stackType == 1;
  m_vertical = m_state.stackAlignment != 0;
}

// The typed spacing and offset, evaluated by the host in a temporary rectangle far left of the
// page. A rotated source keeps the rectangle for its wrapper group.
bool StackBuilder::evaluateLengths() {
  // Names the setting being evaluated, so the handler can tell a bad spacing (126) from a bad
  // offset (127).
  QString option = Text(126);
  try {
    m_temporary = m_page->DrawRectangle(-30, 0, -30.1, 0);
    const api::CellPtr width = m_temporary->Cells("Width");
    // The Width cell serves as a calculator: the host parses the text with its unit, so "0.5 in."
    // is read back as 0.5.
    width->SetFormula(m_state.stackSpacing.toStdString());
    m_build.s = width->ResultIU();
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

// The option texts begin with a blank, so joining gives "The following option is not valid:
// Spacing". Each later step has its own guard, so one that fails does not keep the next from
// running.
void StackBuilder::optionFailure(const QString& option) {
  frame::ShowMessage(Text(124) + option, kMessageStyle, Text(10));
  // Empty when drawing the rectangle was itself what failed.
  if (m_temporary) IgnoringFailures([this] { m_temporary->Delete(); });
  IgnoringFailures([this] { m_window->Select(m_source, api::kSelectAdd); });
  IgnoringFailures([] {
    if (frame::EnsureHost() != kHostAvailable)
      frame::ShowMessage(Text(150), kHostMissingStyle, frame::ProgramTitle());
  });
}

bool StackBuilder::checkCount() {
  check();
  // The sign is dropped and zero becomes one: -5 gives 5 and 0 gives 1. The cast to int lets abs
  // take -32768, which ShapeCount accepts, without overflow; the limit then refuses it.
  m_build.N = std::max(1, std::abs(static_cast<int>(m_state.stackCount)));
  if (m_build.N <= 50) return true;
  frame::ShowMessage(Text(124) + Text(125), kMessageStyle, Text(10));
  m_window->Select(m_source, api::kSelectAdd);
  return false;
}

// The first of the label styles the document has, else its first style.
void StackBuilder::findLabelStyle() {
  const api::StylesPtr styles = m_document->Styles();
  // A HostError from the lookup means the document lacks that style, and the next name is tried.
  for (const int text : {175, 176, 177}) {
    try {
      styles->ItemByName(Text(text).toStdString());
      m_build.labelStyle = Text(text);
      return;
    } catch (const api::HostError&) {
    }
  }
  m_build.labelStyle = QString::fromStdString(styles->Item(1)->Name());
}

// The base shape: a copy of the source, far left of the page, pinned at its centre; a rotated
// source is wrapped in a group with the temporary rectangle, which then goes.
void StackBuilder::copySource() {
  // Relies on Duplicate leaving the new copy selected, which is how the next line finds it.
  m_source->Duplicate();
  const api::ShapePtr copy = m_window->Selection()->Item(1);
  WriteFormula(copy, "LocPinY", "Height*1/2");
  WriteFormula(copy, "LocPinX", "Width*1/2");
  WriteFormula(copy, "PinX", "-30");
  WriteFormula(copy, "PinY", "0");
  // An unrotated copy is the base itself. Otherwise the wrapper group becomes the base, so W and H
  // are later measured on the group and not on the turned copy.
  if (m_rotationClass == 0) {
    m_build.base = copy;
    return;
  }
  // Added to the selection that still holds the copy, so Group takes both.
  m_window->Select(m_temporary, api::kSelectAdd);
  m_window->Group();
  m_temporary->Delete();
  m_build.base = m_window->Selection()->Item(1);
}

// Draws the auxiliary rectangles beside the base shape and groups them with it.
void StackBuilder::groupMembers() {
  check();
  // For an unrotated source xb is -30: the cover then spans -30 to -29.75, the anchor -29.5 to
  // -29.25 and the label -29.25 to -29.
  const double xb = m_build.base->Cells("PinX")->ResultIU();
  const double yb = m_build.base->Cells("PinY")->ResultIU();
  if (!m_fixed) {
    m_build.cover = m_page->DrawRectangle(xb, yb, xb + 0.25, yb + 0.25);
    m_build.anchor = m_page->DrawRectangle(xb + 0.5, yb, xb + 0.75, yb + 0.25);
  }
  m_build.label = m_page->DrawRectangle(xb + 0.75, yb, xb + 1, yb + 0.25);
  const api::ShapesPtr shapes = m_page->Shapes();
  // Counted after drawing. The newest shapes stand last, so the group's members are found by
  // position; nothing else may be drawn on the page between the copy and this point.
  const int count = shapes->Count();
  m_window->DeselectAll();
  check();
  // The base and label for a fixed stack, plus cover and anchor for a variable one. With nine
  // shapes on the page a fixed stack selects items 9 and 8, a variable one 9 down to 6.
  const int members = m_fixed ? 2 : 4;
  for (int i = count; i > count - members; --i) m_window->Select(shapes->Item(i), api::kSelectAdd);
  m_window->Group();
  m_build.group = m_window->Selection()->Item(1);
  m_build.G = QString::fromStdString(m_build.group->Name());
  m_build.W = m_build.base->Cells("Width")->ResultIU();
  m_build.H = m_build.base->Cells("Height")->ResultIU();
  check();
}

// Moves the pin from the centre to an edge along the stacking direction. With FlipX at 0 the local
// pin is 0, with FlipX at 1 it is the full width; FlipY does the same for the height.
void StackBuilder::pinBaseShape() {
  if (m_vertical)
    WriteFormula(m_build.base, "LocPinY", "Height*FlipY");
  else
    WriteFormula(m_build.base, "LocPinX", "Width*FlipX");
  check();
}

// Each shape gets its own length plus one spacing.
void StackBuilder::sizeGroup() {
  const StackBuild& b = m_build;
  if (m_vertical) {
    WriteFormula(b.group, "Width", Inches(b.W));
    WriteFormula(b.group, "Height", Inches(b.N * (b.H + b.s)));
  } else {
    WriteFormula(b.group, "Width", Inches(b.N * (b.W + b.s)));
    WriteFormula(b.group, "Height", Inches(b.H));
  }
}

// The group's row comes first, because the base's formulas refer to its row 1. The source may
// bring Scratch rows of its own, so the number of the base's new row is kept in r. These links are
// written before duplicateBaseShape, so that the copies start out with them.
void StackBuilder::addScratchRows() {
  StackBuild& b = m_build;
  AddScratchRow(b.group, api::kAppendRow);
  b.r = AddScratchRow(b.base, api::kAppendRow);
  if (!m_fixed && m_vertical) b.r2 = AddScratchRow(b.base, api::kAppendRow);
  const QString r = QString::number(b.r);
  if (!m_fixed) {
    WriteFormula(b.base, "Scratch.X" + r, b.inGroup("Width"));
    WriteFormula(b.base, "Scratch.Y" + r, b.inGroup("Height"));
    WriteFormula(b.base, "Scratch.A" + r, b.inGroup("Scratch.X1"));
    WriteFormula(b.base, "Scratch.B" + r, b.inGroup("Scratch.Y1"));
  }
  WriteFormula(b.base, "Scratch.C" + r, b.inGroup("Scratch.A1"));
  WriteFormula(b.base, "Scratch.D" + r, b.inGroup("Scratch.B1"));
  // A cell takes a formula, so the text has to be written as a quoted string.
  WriteFormula(b.group, "Scratch.D1", Quoted(Text(12)));
}

// The copies join the group; the host's events stay off while they are made.
void StackBuilder::duplicateBaseShape() {
  // No checkpoint belongs between here and the switch back on: cancelled() does not turn events on
  // again, only generalFailure does.
  App().SetEventsEnabled(false);
  m_eventsOff = true;
  // Starts at 1 because the base is itself the first of the N shapes; N = 1 makes no copies.
  for (int k = 1; k < m_build.N; ++k) m_build.copies.push_back(m_build.base->Duplicate());
  App().SetEventsEnabled(true);
  m_eventsOff = false;
}

// The two flags are fixed since readSettings, so exactly one of the four writers runs.
void StackBuilder::writeVariant() {
  if (m_fixed && !m_vertical) WriteFixedHorizontal(m_build);
  if (m_fixed && m_vertical) WriteFixedVertical(m_build);
  if (!m_fixed && !m_vertical) WriteVariableHorizontal(m_build);
  if (!m_fixed && m_vertical) WriteVariableVertical(m_build);
}

// A vertical stack goes to the right of the source, a horizontal one below it.
void StackBuilder::placeGroup() {
  // The factor 1.1 leaves a gap of a tenth of the shape's size: a source pinned at x = 4 with W =
  // 2 puts a vertical stack at 6.2.
  const StackBuild& b = m_build;
  if (m_vertical) {
    WriteFormula(b.group, "PinY", Inches(m_y0));
    WriteFormula(b.group, "PinX", Inches(m_x0 + 1.1 * b.W));
  } else {
    WriteFormula(b.group, "PinX", Inches(m_x0));
    WriteFormula(b.group, "PinY", Inches(m_y0 - 1.1 * b.H));
  }
  WriteUnchanged(b.group, "EventDblClick", "OPENTEXTWIN()");
}

bool StackBuilder::finish() {
  check();
  m_pointer.toDefault();
  AdvanceProgress(m_build.progress);
  if (frame::EnsureHost() == kHostAvailable) {
    // build() has set the saved value before finish() can run, so the optional is never empty
    // here.
    App().SetAlertResponse(*m_savedAlertResponse);
    return true;
  }
  frame::ShowMessage(Text(150), kHostMissingStyle, frame::ProgramTitle());
  return false;
}

// The cancel test comes first, so a cancelled build does not advance the progress again.
void StackBuilder::check() {
  YieldAndTestCancel(m_state);
  AdvanceProgress(m_build.progress);
}

// Puts the saved alert response back on a connected host; a lost host gets text 150.
void StackBuilder::restoreAlertResponse() {
  if (frame::EnsureHost() != kHostAvailable) {
    frame::ShowMessage(Text(150), kHostMissingStyle, frame::ProgramTitle());
    return;
  }
  // A failure can come before the value was saved; the host's setting is then untouched.
  if (m_savedAlertResponse) App().SetAlertResponse(*m_savedAlertResponse);
}

// The host is contacted only when there is an alert response to put back.
void StackBuilder::cancelled() {
  m_pointer.toDefault();
  if (m_savedAlertResponse) IgnoringFailures([this] { restoreAlertResponse(); });
}

// The message comes first and the restoring steps follow, each guarded, because the host may be
// the very thing that failed.
void StackBuilder::generalFailure() {
  IgnoringFailures([this] { frame::ShowMessage(m_failureText, kMessageStyle, Text(10)); });
  m_pointer.toDefault();
  if (m_eventsOff) IgnoringFailures([] { App().SetEventsEnabled(true); });
  IgnoringFailures([this] { restoreAlertResponse(); });
}

}  // namespace

// The last barrier: whatever run() does not catch, including an exception from its own handlers,
// becomes false.
bool BuildStack(StackwellState& state, Progress& progress) {
  try {
    return StackBuilder(state, progress).run();
  } catch (...) {
    return false;
  }
}

}  // namespace dvn::stackwell
