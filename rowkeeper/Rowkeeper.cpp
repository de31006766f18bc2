/*
 * Runs the wizard as a state machine. BuildStateTable says which state follows which event,
 * ProcessState runs the page or step of the current state, and the steps without a page report
 * their outcome in m_state.wizard.CurrentEvent. The plain path goes from connecting in state 1
 * through the pages and the two loading steps to applying in state 12 and the end in state 14,
 * while Cancel passes through state 13. Pages and steps share no data but m_state.
 */
#include "Rowkeeper.h"

#include <QLabel>

#include "frame/MessageBox.h"
#include "frame/ProgramTitle.h"
#include "frame/StateTable.h"
#include "frame/Yield.h"
#include "frame/dvnInterface.h"
#include "frame/dvnreg.h"
#include "frame/frmLoadingDrawvane.h"
#include "host/api/HostError.h"
#include "rowkeeper/LoadSteps.h"
#include "rowkeeper/Settings.h"
#include "rowkeeper/Texts.h"
#include "rowkeeper/dialogs/frmEditProps.h"
#include "rowkeeper/pages/frmFinish.h"
#include "rowkeeper/pages/frmLoading.h"
#include "rowkeeper/pages/frmLocateDoc.h"
#include "rowkeeper/pages/frmLocateMasters.h"
#include "rowkeeper/pages/frmMakeCopy.h"
#include "rowkeeper/pages/frmPreview.h"
#include "rowkeeper/pages/frmSelectMasters.h"
#include "rowkeeper/pages/frmShowPreview.h"
#include "rowkeeper/push/ApplyAndPush.h"

namespace dvn::rowkeeper {
namespace {

constexpr std::int16_t kConnectReady = 1;
constexpr std::int16_t kConnectInPlace = 8;

}  // namespace

void Rowkeeper::LoadTexts() {
  // The namespace must be spelled out: a plain LoadTexts() would find this member first and call
  // itself without end.
  rowkeeper::LoadTexts();
}

frame::ProgramInfo Rowkeeper::programInfo() const {
  frame::ProgramInfo info;
  info.title = Text(252);
  info.instanceName = Text(252);
  info.alreadyRunning = Text(260);
  info.alreadyRunningFlags = frame::msg::YesNo | frame::msg::Question;
  info.secondTitleSuffix = " - 2";
  // This joined message is empty until LoadTexts has run, so the texts must be loaded before this
  // method is called.
  info.automationError = LoadedTexts().automationError;
  info.automationErrorFlags = frame::msg::Critical;
  info.helpFile = Text(266);
  return info;
}

// Each entry holds a state, its pairs of event and next state, and for some the flag that Back
// skips it. From state 2, for example, event 1 goes on to the document page in state 3, while
// event 2 jumps to state 5 and so passes over states 3 and 4.
void Rowkeeper::BuildStateTable(frame::StateMachine& machine) {
  // Event 1 Next, 2 the alternate branch, 3 Cancel; the loading states 5 and 7 are skipped by
  // Back.
  frame::DefineStateTable(machine, rowBound(),
                          {
                              {1, {{1, 2}, {3, 13}}},
                              {2, {{1, 3}, {2, 5}, {3, 13}}},
                              {3, {{1, 4}, {3, 13}}},
                              {4, {{1, 5}, {3, 13}}},
                              {5, {{1, 6}, {2, 2}, {3, 13}}, true},
                              {6, {{1, 7}, {3, 13}}},
                              {7, {{1, 8}, {3, 13}}, true},
                              {8, {{1, 9}, {2, 3}, {3, 13}}},
                              {9, {{1, 10}, {2, 11}, {3, 13}}},
                              {10, {{1, 11}, {3, 13}}},
                              {11, {{1, 12}, {3, 13}}},
                              {12, {{1, 14}, {3, 13}}},
                              {13, {{1, 14}}},
                              {14, {}},
                              {0, {{1, 14}}},
                          });
}

// State 14 has no case here and no transitions in the table, so it falls to the default and does
// nothing.
void Rowkeeper::ProcessState(std::int16_t state) {
  switch (state) {
    case 0:
      return internalError();
    case 1:
      return connectAndLoadSettings();
    case 2:
      return showPage<frmLocateMasters>();
    case 3:
      return showPage<frmLocateDoc>();
    case 4:
      return showPage<frmMakeCopy>();
    case 5:
      return loadMasterNames();
    case 6:
      return showPage<frmSelectMasters>();
    case 7:
      return loadPropertyDefs();
    case 8:
      return showPage<frmEditProps>();
    case 9:
      return showPage<frmPreview>();
    case 10:
      return showPage<frmShowPreview>();
    case 11:
      return showPage<frmFinish>();
    case 12:
      return apply();
    case 13:
      return cancel();
    default:
      return;
  }
}

// The page is built anew for each showing and destroyed on return, so a choice that must outlast
// it has to be stored in m_state.
template <class Page>
void Rowkeeper::showPage() {
  Page page(m_state);
  page.exec();
}

void Rowkeeper::connectAndLoadSettings() {
  frame::frmLoadingDrawvane loading;
  loading.lblLoading()->setText(Text(235));
  loading.show();
  // Lets the loading window paint before the connection call keeps this thread busy.
  frame::YieldToMessageLoop();
  std::int16_t connected = 0;
  try {
    connected = frame::ConnectToHost(true, Text(262), frame::ProgramTitle(), Text(265), Text(264));
  } catch (const api::HostError&) {
    connected = 0;  // the host failed while it was being reached: cancel
  }
  // Cancel is set first, so that a failed connection or an unexpected result leads to state 13;
  // only a ready host, with its settings loaded, changes it to Next.
  m_state.wizard.CurrentEvent = event::Cancel;
  if (connected == kConnectReady) {
    loading.lblLoading()->setText(Text(261));
    frame::YieldToMessageLoop();
    LoadSettings(m_state);
    m_state.wizard.CurrentEvent = event::Next;
  } else if (connected == kConnectInPlace) {
    frame::RemoveActivateEvent();
    loading.hide();
    frame::ShowMessage(Text(259), frame::msg::Exclamation);
  }
  loading.close();
}

// Success leads to the master selection in state 6; failure takes the branch back to state 2,
// where the user can choose another source.
void Rowkeeper::loadMasterNames() {
  frmLoading loading;
  m_state.wizard.CurrentEvent = LoadMasterNames(m_state, loading) ? event::Next : event::Branch;
}

void Rowkeeper::loadPropertyDefs() {
  frmLoading loading;
  m_state.wizard.CurrentEvent = LoadPropertyDefs(m_state, loading) ? event::Next : event::Branch;
}

// A failure is reported but does not end the step early: the settings are still saved, the
// activate event removed and the same choice of event made as after success.
void Rowkeeper::apply() {
  frmLoading progress;
  if (!ApplyAndPush(m_state, progress)) frame::ShowMessage(Text(258), frame::msg::Critical);
  SaveSettings(m_state);
  frame::RemoveActivateEvent();
  m_state.wizard.CurrentEvent = m_state.wizard.FinishRequested != 0 ? event::Applied : event::Next;
}

// Settings are not saved on this path, unlike in apply, so the choices of a cancelled run are not
// stored here. Next then leads from state 13 to 14.
void Rowkeeper::cancel() {
  m_state.wizard.CurrentEvent = event::Next;
  frame::RemoveActivateEvent();
}

void Rowkeeper::internalError() {
  frame::ShowInternalError(frame::msg::Critical, {Text(255), Text(256), Text(257)});
  frame::RemoveActivateEvent();
  m_state.wizard.CurrentEvent = event::Next;
}

}  // namespace dvn::rowkeeper
