#pragma once

#include <QString>

namespace dvn::rowkeeper {

class LoadProgress;
struct RowkeeperState;

// Opens the work document and lists its masters in AllMasterNames and SelectedMasterNames.
// False (the locate page again) when there is no document to work on.
bool LoadMasterNames(RowkeeperState& state, LoadProgress& progress);

// Rebuilds AllMasters and AllPropDefs from the selected masters. Always true.
bool LoadPropertyDefs(RowkeeperState& state, LoadProgress& progress);

// Adds the named master with a definition and binding per row of its custom properties. A
// master that cannot be read, or whose name repeats one already loaded (letter case ignored),
// is passed over, and so is a row that cannot be read.
void LoadMasterProperties(RowkeeperState& state, const QString& masterName, LoadProgress& progress);

}  // namespace dvn::rowkeeper
