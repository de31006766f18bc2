/*
 * Applies the property changes to the masters and, if the user chose so, updates the placed shapes
 * too. The push is planned before the apply and run after it, and only if the apply succeeded.
 * Trouble with the placed shapes is reported in a message but does not turn a successful apply
 * into a failure.
 */
#include "rowkeeper/push/ApplyAndPush.h"

#include <optional>

#include "frame/MessageBox.h"
#include "frame/dvnInterface.h"
#include "frame/dvnLocal.h"
#include "frame/dvnreg.h"
#include "host/api/HostError.h"
#include "host/api/UndoScope.h"
#include "rowkeeper/ApplyChanges.h"
#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/push/InstancePush.h"

namespace dvn::rowkeeper {
namespace {

const QString kUnreadable = QStringLiteral(
    "The shapes placed in open drawings could not be read, so none of them is updated.");
const QString kUnwritten = QStringLiteral(
    "Unable to update all the shapes placed in open drawings. The masters are changed; each "
    "drawing's update can be undone.");

// The push, or nothing with its message shown when the host cannot be read.
std::unique_ptr<InstancePush> TryPlan(RowkeeperState& state) {
  try {
    return PlanInstancePush(state);
  } catch (const api::HostError&) {
    frame::ShowMessage(kUnreadable, frame::msg::Exclamation);
    return nullptr;
  }
}

// Opens the edited document's undo step around the apply when the push changes that document
// too, so that both are undone together.
void JoinSteps(RowkeeperState& state, const InstancePush& push,
               std::optional<api::UndoScope>& step) {
  try {
    // Without a work document, or when the push leaves it alone, the step stays empty and no joint
    // undo step is opened.
    if (state.WorkDocument && push.changes(state.WorkDocument))
      step.emplace(state.WorkDocument, "Change Properties");
  } catch (const api::HostError&) {
    // the apply reports a host that has gone
  }
}

}  // namespace

std::unique_ptr<InstancePush> PlanInstancePush(RowkeeperState& state) {
  // Host errors are left to the caller: the preview page and TryPlan each catch them in their own
  // way.
  const std::vector<PlacedInstances> found =
      FindInstances(frame::HostApp(), state.WorkDocument, state.SelectedMasterNames);
  return std::make_unique<InstancePush>(state.AllPropDefs(), state.WorkDocument, found);
}

PushOutcome ApplyThenPush(RowkeeperState& state, const InstancePush& push, LoadProgress& progress) {
  // Declared here so that it outlives both the apply and the push, and ends on each return path.
  std::optional<api::UndoScope> step;
  JoinSteps(state, push, step);
  if (!ApplyChanges(state, progress)) return PushOutcome::NotApplied;
  return push.run(progress, frame::UserSeparators().decimalSymbol)
             ? PushOutcome::Applied
             : PushOutcome::InstancesNotUpdated;
}

bool ApplyAndPush(RowkeeperState& state, LoadProgress& progress) {
  if (!state.PushToInstances) return ApplyChanges(state, progress);
  const std::unique_ptr<InstancePush> push = TryPlan(state);
  // Unreadable shapes do not hold back the masters; the user has already seen the message from
  // TryPlan.
  if (!push) return ApplyChanges(state, progress);
  const PushOutcome outcome = ApplyThenPush(state, *push, progress);
  if (outcome == PushOutcome::InstancesNotUpdated) {
    frame::ShowMessage(kUnwritten, frame::msg::Exclamation);
  }
  // InstancesNotUpdated still gives true, because the masters are changed by then.
  return outcome != PushOutcome::NotApplied;
}

}  // namespace dvn::rowkeeper
