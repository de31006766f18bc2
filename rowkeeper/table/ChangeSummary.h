#pragma once

#include <QStringList>

namespace dvn::rowkeeper {

struct RowkeeperState;

// What applying the model would do: "add", "remove" and "change" lines with the property's
// label, row name and masters; masters that are to show different labels get a line each.
// Empty when there is nothing to apply.
QStringList ChangeSummary(RowkeeperState& state);

}  // namespace dvn::rowkeeper
