/*
 * Drives the wizard as a state machine. StateTableRows says where each state's events lead,
 * ProcessState does the work of a state, and the next move depends on the event left in
 * m_state.wizard.CurrentEvent. State 1 connects to the host and prepares m_state, from a shape
 * named on the command line if there is one; the states after it show pages that share m_state,
 * and state 9 runs the builders. Cancelling and finishing pass through states 12 and 13 to the end
 * state 14.
 */
#include "stackwell/Stackwell.h"

#include <QLabel>
#include <optional>
#include <utility>

#include "frame/StateMachine.h"
#include "frame/Yield.h"
#include "frame/dvnInterface.h"
#include "frame/dvnLocal.h"
#include "frame/dvnreg.h"
#include "frame/frmLoadingDrawvane.h"
#include "host/api/Application.h"
#include "host/api/HostError.h"
#include "stackwell/JoinedMessages.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/pages/StackwellPages.h"
#include "stackwell/pages/frmExtendConfig.h"
#include "stackwell/pages/frmSelectShape1.h"
#include "stackwell/pages/frmSelectShape2.h"
#include "stackwell/pages/frmSelectShape3.h"
#include "stackwell/pages/frmSelectType.h"
#include "stackwell/pages/frmStackConfig.h"
#include "stackwell/pages/frmWelcome.h"
#include "stackwell/reconfigure/BuiltExtendable.h"
#include "stackwell/reconfigure/BuiltStack.h"

namespace dvn::stackwell {
namespace {

constexpr std::int16_t kConnectReady = 1;
constexpr std::int16_t kConnectInPlace = 8;
constexpr int kInternalErrorFlags = 4112;

// Copies the options one by one from a fresh state, so the other members of the state, such as the
// wizard's event, stay as they are.
void setStartValues(StackwellState& state) {
  const StackwellState start;
  state.ShapeKind = start.ShapeKind;
  state.stackAlignment = start.stackAlignment;
  state.stackType = start.stackType;
  state.stackCount = start.stackCount;
  state.stackSpacing = start.stackSpacing;
  state.stackScattering = start.stackScattering;
  state.ExtendAlignment = start.ExtendAlignment;
  state.ExtendShapeType = start.ExtendShapeType;
  state.Offset1Text = start.Offset1Text;
  state.Offset2Text = start.Offset2Text;
  state.ExtendMiddle = start.ExtendMiddle;
}

}  // namespace

// Each row lists a state and the states its events lead to, with 0 for an event it does not
// expect; 0 is also the internal-error state. State 2, for example, leads to 12 on a cancel and to
// 3, the type page, on Next.
const std::vector<StateRow>& StateTableRows() {
  static const std::vector<StateRow> rows = {
      {1, {12, 2, 11, 10}}, {2, {12, 3, 0, 0}},   {3, {12, 4, 5, 0}},   {4, {12, 6, 0, 0}},
      {5, {12, 6, 0, 0}},   {6, {12, 9, 7, 0}},   {7, {12, 9, 8, 0}},   {8, {12, 9, 0, 0}},
      {9, {12, 13, 4, 5}},  {11, {12, 12, 0, 0}}, {10, {12, 12, 0, 0}}, {12, {0, 13, 0, 0}},
      {13, {0, 14, 0, 0}},  {14, {0, 0, 0, 0}},   {0, {0, 14, 0, 0}},
  };
  return rows;
}

Stackwell::Stackwell(Builders builders) : m_builders(std::move(builders)) {}

void Stackwell::LoadTexts() {
  LoadWizardTexts();
}

frame::ProgramInfo Stackwell::programInfo() const {
  frame::ProgramInfo info;
  info.title = Text(10);
  info.instanceName = Text(10);
  info.alreadyRunning = Text(148);
  info.alreadyRunningFlags = 4132;
  info.secondTitleSuffix = "- 2";
  // Character 13 is a carriage return, which puts the file name on a line of its own.
  info.automationError = Text(110) + QChar(13) + Text(111);
  info.automationErrorFlags = 4112;
  return info;
}

void Stackwell::BuildStateTable(frame::StateMachine& machine) {
  // Events count from 1, so the row has one place more than its bound and place 0 stays zero.
  frame::TransitionRow row(rowBound() + 1, 0);
  for (const auto& [state, events] : StateTableRows()) {
    std::copy(events.begin(), events.end(), row.begin() + 1);
    // A nonzero result ends the set-up, and the remaining rows are not defined.
    if (machine.DefineState(state, row) != 0) return;
    std::fill(row.begin(), row.end(), 0);
  }
}

void Stackwell::ProcessState(std::int16_t state) {
  switch (state) {
    case 0:
      return internalError();
    case 1:
      return connectAndPrepare();
    case 2:
      return showPage<frmWelcome>();
    case 3:
      return showPage<frmSelectType>();
    case 4:
      return showPage<frmStackConfig>();
    case 5:
      return showPage<frmExtendConfig>();
    // A reconfigured shape keeps its pieces: no selection.
    case 6:
      // Returns without touching CurrentEvent, so the event set by the step before still stands.
      if (m_state.reconfiguring()) return;
      return showPage<frmSelectShape1>();
    case 7:
      if (m_state.reconfiguring()) return;
      return showPage<frmSelectShape2>();
    case 8:
      if (m_state.reconfiguring()) return;
      return showPage<frmSelectShape3>();
    case 9: {
      // A copy, so that exchanging the builders lasts for this page only and m_builders keeps both
      // pairs.
      Builders builders = m_builders;
      if (m_state.reconfiguring()) {
        builders.stack = m_builders.reconfigureStack;
        builders.extendable = m_builders.reconfigureExtendable;
      }
      frmWorking page(m_state, builders);
      page.exec();
      return;
    }
    case 12:
      return cancel();
    case 13:
      return finishWizard();
    default:
      return;
  }
}

// The page is made anew at each visit, so whatever must survive going back and forth has to be in
// m_state.
template <class Page>
void Stackwell::showPage() {
  Page page(m_state);
  page.exec();
}

void Stackwell::connectAndPrepare() {
  std::int16_t connected = 0;
  try {
    connected = frame::ConnectToHost(false, Text(149), Text(10), Text(151), Text(150));
  } catch (const api::HostError&) {
    connected = 0;  // the host failed while it was being reached: cancel
  }
  if (connected == kConnectReady) {
    frame::frmLoadingDrawvane loading;
    loading.lblLoading()->setText(Text(156));
    frame::MakeTopmost(&loading);
    loading.show();
    PrepareWizard(frame::ProgramCommandLine());
    // Lets the loading window handle its waiting messages before it is closed.
    frame::YieldToMessageLoop();
    loading.close();
    // Replaces the event PrepareWizard chose, so each successful connection goes on to the welcome
    // page; a reconfiguration is carried by m_state instead.
    m_state.wizard.CurrentEvent = event::Next;
    return;
  }
  // The host runs inside another application; the user is told why before the wizard cancels.
  // Other failures cancel without a message from here.
  if (connected == kConnectInPlace) {
    frame::RemoveActivateEvent();
    frame::ShowMessage(Text(154), kMessageFlags);
  }
  m_state.wizard.CurrentEvent = event::Cancel;
}

void Stackwell::PrepareWizard(const QString& commandLine) {
  if (frame::IsHostAlive()) {
    try {
      frame::HostVersion() = frame::HostApp()->Version();
    } catch (const api::HostError&) {
      // The version stays unknown; screen updating is then left alone at the end.
    }
  }
  // The page's length boxes read numbers in the user's notation.
  frame::ReadSeparators();
  const ReconfigureRequest request = CheckReconfigureRequest(commandLine);
  // The start values go in first, so that readShape can overwrite them with those of the built
  // shape.
  setStartValues(m_state);
  // Emptied at each preparation; only a successful readShape sets it again.
  m_state.ReconfigureShape.reset();
  m_state.ReconfigureDocument = request.document;
  m_state.ReconfigurePage = request.page;
  if (request.shapeMissing) frame::ShowMessage(Text(145), kMessageFlags);
  // A shape that cannot be read is reported, and the wizard goes on with the start values as for a
  // new one.
  if (request.result != 1 && !readShape(request.shape, request.result == 3)) {
    frame::ShowMessage(Text(146), kMessageFlags);
    m_state.wizard.CurrentEvent = event::Next;
    return;
  }
  if (request.result == 1) {
    m_state.wizard.CurrentEvent = event::Next;
    return;
  }
  // The type page opens on the kind of the shape named for reconfiguration.
  m_state.ShapeKind = request.result == 3 ? 1 : 0;
  m_state.wizard.CurrentEvent = request.result == 2 ? event::FirstBranch : event::SecondBranch;
}

// The options and ReconfigureShape are set only after the shape has been recognised, so a false
// leaves m_state as it was.
bool Stackwell::readShape(const api::ShapePtr& shape, bool extendable) {
  if (extendable) {
    const std::optional<BuiltExtendable> built = ReadBuiltExtendable(shape);
    if (!built) return false;
    ReadExtendOptions(*built, m_state);
  } else {
    const std::optional<BuiltStack> stack = ReadBuiltStack(shape);
    if (!stack) return false;
    ReadStackOptions(*stack, m_state);
  }
  m_state.ReconfigureShape = shape;
  return true;
}

void Stackwell::cancel() {
  frame::RemoveActivateEvent();
  // Next and not Cancel: row 12 leads on to 13 with Next, while its Cancel place is 0, the
  // internal-error state.
  m_state.wizard.CurrentEvent = event::Next;
}

void Stackwell::finishWizard() {
  frame::RemoveActivateEvent();
  // State 13 is reached after a finished build and after a cancel alike, so screen updating is
  // asked for on both ways out.
  frame::SetScreenUpdating(true);
  frame::RemoveActivateEvent();
  m_state.wizard.CurrentEvent = event::Next;
}

void Stackwell::internalError() {
  frame::ShowInternalError(kInternalErrorFlags);
  // Uses the same exit as a cancel; from state 0 the Next it sets leads straight to 14.
  cancel();
}

}  // namespace dvn::stackwell
