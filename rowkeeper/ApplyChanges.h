#pragma once

namespace dvn::rowkeeper {

class LoadProgress;
struct RowkeeperState;

// Writes every change of the model into the work document's masters: per definition the
// additions, then the removals, then the updates (of every master when edited on the pages, of a
// master a table gave another row). On the first failure shows
// text 236 and returns false; what was written before stays.
bool ApplyChanges(RowkeeperState& state, LoadProgress& progress);

}  // namespace dvn::rowkeeper
