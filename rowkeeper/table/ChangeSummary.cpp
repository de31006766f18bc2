/*
 * Describes the pending changes in words without applying them. Each definition is compared with
 * its masters' bindings, the master names are gathered by verb and label, and each group becomes
 * one line.
 */
#include "rowkeeper/table/ChangeSummary.h"

#include <utility>
#include <vector>

#include "rowkeeper/MasterRow.h"
#include "rowkeeper/RowkeeperState.h"

namespace dvn::rowkeeper {
namespace {

// The masters of one verb, one entry per label they are to show, in the order first met.
using ByLabel = std::vector<std::pair<QString, QStringList>>;

void Note(ByLabel& lines, const QString& label, const QString& master) {
  for (auto& [known, masters] : lines) {
    if (known == label) {
      masters << master;
      return;
    }
  }
  lines.push_back({label, {master}});
}

void Write(QStringList& lines, const char* verb, const CPropertyDef& def, const ByLabel& labels) {
  for (const auto& [label, masters] : labels) {
    lines
        << QStringLiteral("%1 \"%2\" (%3): %4").arg(verb, label, def.RowName(), masters.join(", "));
  }
}

void Summarise(QStringList& lines, const CPropertyDef& def) {
  ByLabel added;
  ByLabel removed;
  ByLabel changed;
  for (const auto& master : def.Masters()) {
    const CPropertyBind* bind = master.item->Binding(&def);
    // A master without a binding for this definition has nothing to report.
    if (!bind) continue;
    const QString& name = master.item->Name;
    // Kept and original together decide the verb: kept but not original is an add, original but
    // not kept a remove, both a possible change. A binding that is neither was made and dropped
    // again before applying, and gives no line.
    const bool kept = bind->Action == kActionKeep;
    if (kept && !bind->IsOriginal) Note(added, RowOnMaster(def, *bind).Label, name);
    if (!kept && bind->IsOriginal) Note(removed, def.Label, name);
    // An edit to the definition counts for all its kept masters, a table edit only for the master
    // it was made on.
    if (kept && bind->IsOriginal && (def.IsDirty || TableChangedRow(*bind))) {
      Note(changed, RowOnMaster(def, *bind).Label, name);
    }
  }
  Write(lines, "add", def, added);
  Write(lines, "remove", def, removed);
  Write(lines, "change", def, changed);
}

}  // namespace

QStringList ChangeSummary(RowkeeperState& state) {
  QStringList lines;
  for (const auto& entry : state.AllPropDefs()) Summarise(lines, *entry.item);
  return lines;
}

}  // namespace dvn::rowkeeper
