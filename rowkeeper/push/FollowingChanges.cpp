/*
 * Works out which of a master's row changes one shape still needs, and with which fields. The
 * constructor passes each change to follow, which looks the row up among the shape's rows;
 * followAdd and followUpdate then build the row the shape is to have, and keep stores it. The
 * result holds pointers both into m_rows and into the master's own definitions, so the changes
 * given to the constructor have to outlive the object.
 */
#include "rowkeeper/push/FollowingChanges.h"

#include "rowkeeper/checks/ValueProblem.h"

namespace dvn::rowkeeper {
namespace {

// `master`'s fields where they differ from `old`, `own`'s elsewhere; the value as the class
// comment says.
LoadedRow Followed(const LoadedRow& master, const LoadedRow& old, const LoadedRow& own) {
  LoadedRow row = MergedRow(master, old, own);
  // A value that differs from the master's old one was set on the shape, so it is put back over
  // the merge. With an old value of 10 and a new one of 12, a shape holding 10 gets 12 and a shape
  // holding 15 keeps 15.
  if (!SameValue(own, old)) {
    row.Value = own.Value;
    row.ValueFormula = own.ValueFormula;
  }
  return row;
}

bool SameFields(const LoadedRow& a, const LoadedRow& b) {
  return a.Prompt == b.Prompt && a.Label == b.Label && a.Format == b.Format &&
         a.SortKey == b.SortKey && a.PropType == b.PropType && a.Hidden == b.Hidden &&
         a.AskOnDrop == b.AskOnDrop && SameValue(a, b);
}

// A value the shape keeps that its old type and format read and the new ones do not.
bool LosesReading(const CPropertyDef& written, const LoadedRow& own) {
  // With type and format unchanged, a value that cannot be read could not be read before either,
  // so it is no loss.
  if (written.PropType == own.PropType && written.Format == own.Format) return false;
  return ValueProblem(written) && !ValueProblem(WithFields(written, own));
}

}  // namespace

RowsByName::RowsByName(const std::vector<NamedRow>& rows) {
  // Names equal but for letter case share one key, and the later row replaces the earlier.
  for (const NamedRow& row : rows) m_rows.insert(row.name.toCaseFolded(), row.row);
}

const LoadedRow* RowsByName::find(const QString& name) const {
  auto found = m_rows.constFind(name.toCaseFolded());
  return found == m_rows.cend() ? nullptr : &*found;
}

bool SameValue(const LoadedRow& a, const LoadedRow& b) {
  if (a.ValueFormula != b.ValueFormula) return false;
  // The texts count only when both formulas are empty; the line above has already ruled out
  // unequal ones.
  return !a.ValueFormula.isEmpty() || a.Value.toText() == b.Value.toText();
}

FollowingChanges::FollowingChanges(const std::vector<RowChange>& changes, const RowsByName& before,
                                   const RowsByName& target) {
  for (const RowChange& change : changes) {
    if (change.def) follow(change, before, target);
  }
}

void FollowingChanges::follow(const RowChange& change, const RowsByName& before,
                              const RowsByName& target) {
  const CPropertyDef& def = *change.def;
  switch (change.kind) {
    case RowChange::AddRow:
      return followAdd(def, target.find(def.RowName()));
    case RowChange::RemoveRow:
      // The master's own change is passed on as it stands, and only when the shape has the row to
      // delete.
      if (target.find(def.OriginalRowName())) m_changes.push_back(change);
      return;
    case RowChange::UpdateRow:
      // A row the shape lacks is not brought back by an update.
      if (const LoadedRow* own = target.find(def.OriginalRowName())) {
        const LoadedRow* old = before.find(def.OriginalRowName());
        // Without an old master row the shape's own stands in for it, so its value counts as not
        // set on the shape.
        followUpdate(def, old ? *old : *own, *own);
      }
      return;
  }
}

// A row the shape has already keeps its value; the master's fields are written over the rest.
void FollowingChanges::followAdd(const CPropertyDef& def, const LoadedRow* own) {
  if (!own) {
    m_changes.push_back({RowChange::AddRow, &def});
    return;
  }
  LoadedRow row = LoadedRowOf(def);
  row.Value = own->Value;
  row.ValueFormula = own->ValueFormula;
  keep(RowChange::AddRow, def, row, *own);
}

void FollowingChanges::followUpdate(const CPropertyDef& def, const LoadedRow& old,
                                    const LoadedRow& own) {
  const LoadedRow row = Followed(LoadedRowOf(def), old, own);
  // A new row name has to be written even when no field differs.
  if (SameFields(row, own) && def.RowName() == def.OriginalRowName()) return;
  keep(RowChange::UpdateRow, def, row, own);
}

void FollowingChanges::keep(RowChange::Kind kind, const CPropertyDef& def, const LoadedRow& row,
                            const LoadedRow& own) {
  if (kind == RowChange::AddRow && SameFields(row, own)) return;
  m_rows.push_back(WithFields(def, row));
  // The pointer stays good as more rows are added because a deque's push_back does not move its
  // elements; a vector's could.
  m_changes.push_back({kind, &m_rows.back()});
  if (SameValue(row, own) && LosesReading(m_rows.back(), own)) m_unreadable << def.RowName();
}

}  // namespace dvn::rowkeeper
