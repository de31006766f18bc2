#pragma once

#include <memory>

namespace dvn::rowkeeper {

class InstancePush;
class LoadProgress;
struct RowkeeperState;

// What updating the instances of the edited masters would write, as the document and the open
// drawings stand. Host failures propagate as HostError.
std::unique_ptr<InstancePush> PlanInstancePush(RowkeeperState& state);

enum class PushOutcome {
  NotApplied,           // the masters could not be written (ApplyChanges showed why)
  Applied,              // the masters and then their instances were written
  InstancesNotUpdated,  // the masters were written, not all of their instances
};

// Applies the model's changes to the masters and then writes `push`, planned before; in the
// edited drawing both make one undo step. Shows no message of its own.
PushOutcome ApplyThenPush(RowkeeperState& state, const InstancePush& push, LoadProgress& progress);

// Applies the model's changes to the masters and then, when PushToInstances is chosen, to
// their instances in open drawings; in the edited drawing both make one undo step. Returns
// what ApplyChanges returns; instances are updated only after the masters were, and a failure
// there has its own message.
bool ApplyAndPush(RowkeeperState& state, LoadProgress& progress);

}  // namespace dvn::rowkeeper
