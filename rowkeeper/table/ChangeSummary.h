#pragma once

#include <QStringList>

namespace dvn::rowkeeper {

struct RowkeeperState;

// What applying the model would do, one line each: "add", "remove" and "change" with the
// property's label, row name and masters. Empty when there is nothing to apply.
QStringList ChangeSummary(RowkeeperState& state);

}  // namespace dvn::rowkeeper
