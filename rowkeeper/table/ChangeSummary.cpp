#include "rowkeeper/table/ChangeSummary.h"

#include "rowkeeper/RowkeeperState.h"

namespace dvn::rowkeeper {
namespace {

QString Line(const char* verb, const CPropertyDef& def, const QStringList& masters) {
  return QStringLiteral("%1 \"%2\" (%3): %4")
      .arg(verb, def.Label, def.RowName(), masters.join(", "));
}

}  // namespace

QStringList ChangeSummary(RowkeeperState& state) {
  QStringList lines;
  for (const auto& entry : state.AllPropDefs()) {
    const CPropertyDef& def = *entry.item;
    QStringList added;
    QStringList removed;
    QStringList changed;
    for (const auto& master : def.Masters()) {
      const CPropertyBind* bind = master.item->Binding(&def);
      if (!bind) continue;
      if (bind->Action == kActionKeep && !bind->IsOriginal) added << master.item->Name;
      if (bind->Action == kActionRemove && bind->IsOriginal) removed << master.item->Name;
      if (bind->Action == kActionKeep && bind->IsOriginal && def.IsDirty) {
        changed << master.item->Name;
      }
    }
    if (!added.isEmpty()) lines << Line("add", def, added);
    if (!removed.isEmpty()) lines << Line("remove", def, removed);
    if (!changed.isEmpty()) lines << Line("change", def, changed);
  }
  return lines;
}

}  // namespace dvn::rowkeeper
