/*
 * Carries the model's pending changes into the host's masters, one master at a time, behind a
 * progress window. ApplyChanges sets up the tools, the window and the undo step; ApplyAll builds
 * the plan and walks it, stopping at the first failure. A false result and a HostError end alike,
 * in one message.
 */
#include "rowkeeper/ApplyChanges.h"

#include <optional>

#include "frame/MessageBox.h"
#include "frame/Yield.h"
#include "frame/dvnInterface.h"
#include "frame/dvnLocal.h"
#include "host/api/HostError.h"
#include "host/api/Masters.h"
#include "host/api/UndoScope.h"
#include "rowkeeper/CPTools.h"
#include "rowkeeper/ChangePlan.h"
#include "rowkeeper/HostCalls.h"
#include "rowkeeper/LoadProgress.h"
#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/Texts.h"

namespace dvn::rowkeeper {
namespace {

bool ApplyAll(CPTools& tools, const CPropertyDefs& defs, const api::MastersPtr& hostMasters,
              LoadProgress& progress) {
  const ChangePlan plan(defs);
  progress.setRange(static_cast<int>(plan.masters().size()));
  int done = 0;
  for (const auto& [name, changes] : plan.masters()) {
    progress.setValue(done++);
    progress.setLabel(Text(235) + "\r     " + name);
    // Lets pending window messages through, so the new label can be drawn before the work on this
    // master starts.
    frame::YieldToMessageLoop();
    // Tested inside the loop, so an empty plan succeeds even without host masters.
    if (!hostMasters) return false;
    if (!tools.Apply(hostMasters->ItemByName(Utf8(name)), changes)) return false;
  }
  progress.setValue(done);
  return true;
}

}  // namespace

bool ApplyChanges(RowkeeperState& state, LoadProgress& progress) {
  // Comes first because tools takes its decimal symbol only once, at construction.
  frame::ReadSeparators();
  CPTools tools(frame::UserSeparators().decimalSymbol);
  progress.setLabel(Text(235));
  progress.show();
  bool done = false;
  try {
    // One step to undo, which also keeps the host from taking a snapshot per master.
    std::optional<api::UndoScope> step;
    if (state.WorkDocument) step.emplace(state.WorkDocument, "Change Properties");
    done = ApplyAll(tools, state.AllPropDefs(), state.WorkMasters, progress);
  } catch (const api::HostError&) {
    done = false;
  }
  progress.close();
  if (!done) frame::ShowMessage(Text(236), frame::msg::OkOnly);
  return done;
}

}  // namespace dvn::rowkeeper
