#pragma once

#include <QString>
#include <QStringList>

// The items of a list property, kept in its format joined by ";".
namespace dvn::rowkeeper {

inline const QString kListSeparator = ";";

// Splits at `separator`, keeping a separator inside a double-quoted part that begins after a
// separator; empty items between separators are dropped, quoted items keep their quotes.
QStringList SplitList(const QString& text, const QString& separator = kListSeparator);
// The items in order with ";" between each two; empty for no items.
QString JoinList(const QStringList& items);

}  // namespace dvn::rowkeeper
