#include "rowkeeper/checks/ChangeChecks.h"

#include <QHash>
#include <QMap>

#include "host/api/Cell.h"
#include "host/api/Masters.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "rowkeeper/HostCalls.h"
#include "rowkeeper/PropertyCells.h"
#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/checks/ValueProblem.h"

namespace dvn::rowkeeper {
namespace {

QString Named(const CPropertyDef& def) {
  return QStringLiteral("\"%1\" (%2)").arg(def.Label, def.RowName());
}

bool OnAnyMaster(const CPropertyDef& def) {
  for (const auto& master : def.Masters()) {
    const CPropertyBind* bind = master.item->Binding(&def);
    if (bind && bind->Action == kActionKeep) return true;
  }
  return false;
}

bool ToBeWritten(const CPropertyDef& def) {
  if (def.IsDirty) return true;
  for (const auto& master : def.Masters()) {
    const CPropertyBind* bind = master.item->Binding(&def);
    if (bind && bind->Action == kActionKeep && !bind->IsOriginal) return true;
  }
  return false;
}

void CheckLabelCase(RowkeeperState& state, QStringList& findings) {
  QHash<QString, const CPropertyDef*> byFolded;
  for (const auto& entry : state.AllPropDefs()) {
    const CPropertyDef& def = *entry.item;
    if (!OnAnyMaster(def)) continue;
    const QString folded = def.Label.toCaseFolded();
    const CPropertyDef* first = byFolded.value(folded);
    if (!first) {
      byFolded.insert(folded, &def);
    } else if (first->Label != def.Label) {
      findings << QStringLiteral("The labels of %1 and %2 differ only in letter case.")
                      .arg(Named(*first), Named(def));
    }
  }
}

// The label formula of the row in the named master as the document holds it; empty when the
// row cannot be read.
QString DocumentLabel(RowkeeperState& state, const QString& master, const QString& rowName) {
  if (!state.WorkMasters) return {};
  return FromUtf8(Try([&] {
    const api::ShapePtr shape = state.WorkMasters->ItemByName(Utf8(master))->Shapes()->Item(1);
    return shape->Cells(Utf8(CellPrefix + rowName + ".Label"))->Formula();
  }));
}

void CheckSharedRowName(RowkeeperState& state, const CPropertyDef& def, QStringList& findings) {
  QMap<QString, QStringList> mastersByLabel;
  for (const auto& master : def.Masters()) {
    const CPropertyBind* bind = master.item->Binding(&def);
    if (!bind || !bind->IsOriginal || bind->Action != kActionKeep) continue;
    const QString label = DocumentLabel(state, master.item->Name, def.OriginalRowName());
    if (!label.isEmpty()) mastersByLabel[label] << master.item->Name;
  }
  if (mastersByLabel.size() < 2) return;
  QStringList uses;
  for (auto it = mastersByLabel.cbegin(); it != mastersByLabel.cend(); ++it) {
    uses << it.value().join(", ") + " as " + it.key();
  }
  findings << QStringLiteral(
                  "The row name %1 is used for different labels (%2); applying "
                  "gives all of them the label \"%3\".")
                  .arg(def.OriginalRowName(), uses.join("; "), def.Label);
}

}  // namespace

QStringList CheckChanges(RowkeeperState& state) {
  QStringList findings;
  for (const auto& entry : state.AllPropDefs()) {
    const CPropertyDef& def = *entry.item;
    if (!ToBeWritten(def) || !OnAnyMaster(def)) continue;
    if (def.LoadedFormula().isEmpty()) {
      if (std::optional<QString> problem = ValueProblem(def)) {
        findings << Named(def) + ": " + *problem;
      }
    }
    CheckSharedRowName(state, def, findings);
  }
  CheckLabelCase(state, findings);
  return findings;
}

}  // namespace dvn::rowkeeper
