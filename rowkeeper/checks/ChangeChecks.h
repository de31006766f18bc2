#pragma once

#include <QStringList>

namespace dvn::rowkeeper {

struct RowkeeperState;

// What applying the model's changes would get wrong, one sentence each, judged on the row each
// master holds after applying: a default value not among its list items, or that its type or
// format cannot read (edited values only); two labels that differ only in letter case; a row
// name to be written that masters use for different labels, or did until applying makes them one.
QStringList CheckChanges(RowkeeperState& state);

}  // namespace dvn::rowkeeper
