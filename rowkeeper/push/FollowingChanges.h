#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "rowkeeper/CPropertyDef.h"
#include "rowkeeper/LoadedRow.h"
#include "rowkeeper/RowEdit.h"
#include "rowkeeper/RowReader.h"

namespace dvn::rowkeeper {

// A shape's property rows by row name, letter case ignored.
class RowsByName {
 public:
  RowsByName() = default;
  explicit RowsByName(const std::vector<NamedRow>& rows);
  const LoadedRow* find(const QString& name) const;  // null when the shape lacks the row

 private:
  QHash<QString, LoadedRow> m_rows;
};

// The changes that make a shape follow its master, whose rows go from `before` to what the
// master's `changes` write: a row the master gains is added with the master's fields and
// value, a row it loses is deleted, and in a row it rewrites each field the master changes is
// taken and the shape's own kept for the others. The value follows the master's only while it
// is still the master's old one; a value set on the shape stays. Only changes that alter the
// shape are kept.
class FollowingChanges {
 public:
  FollowingChanges(const std::vector<RowChange>& changes, const RowsByName& before,
                   const RowsByName& target);
  FollowingChanges(const FollowingChanges&) = delete;
  FollowingChanges& operator=(const FollowingChanges&) = delete;

  // In the order of the master's; they refer to rows this object keeps.
  const std::vector<RowChange>& changes() const { return m_changes; }
  bool empty() const { return m_changes.empty(); }
  // The rows whose value the shape keeps but whose new type or format cannot read it.
  const QStringList& unreadable() const { return m_unreadable; }

 private:
  void follow(const RowChange& change, const RowsByName& before, const RowsByName& target);
  void followAdd(const CPropertyDef& def, const LoadedRow* own);
  void followUpdate(const CPropertyDef& def, const LoadedRow& old, const LoadedRow& own);
  void keep(RowChange::Kind kind, const CPropertyDef& def, const LoadedRow& row,
            const LoadedRow& own);

  std::deque<CPropertyDef> m_rows;
  std::vector<RowChange> m_changes;
  QStringList m_unreadable;
};

// Equal values: the same formula, or for a value read without one (a currency's) the same text.
bool SameValue(const LoadedRow& a, const LoadedRow& b);

}  // namespace dvn::rowkeeper
