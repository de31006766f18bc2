#pragma once

#include <QStringList>

namespace dvn::rowkeeper {

struct RowkeeperState;

// What applying the model's changes would get wrong, one sentence each: a default value not
// among its list items, or that its type or format cannot read (edited values only); two
// labels that differ only in letter case; a row name to be written that the masters carrying
// it use for different labels in the document, which applying would make one.
QStringList CheckChanges(RowkeeperState& state);

}  // namespace dvn::rowkeeper
