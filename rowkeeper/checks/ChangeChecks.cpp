#include "rowkeeper/checks/ChangeChecks.h"

#include <QHash>
#include <QMap>
#include <algorithm>
#include <vector>

#include "rowkeeper/CMaster.h"
#include "rowkeeper/CPropertyBind.h"
#include "rowkeeper/MasterRow.h"
#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/checks/ValueProblem.h"

namespace dvn::rowkeeper {
namespace {

// One master's row of a definition, as applying leaves it.
struct MasterRowUse {
  QString master;
  LoadedRow before;  // as the master holds it now; empty when it gains the row
  LoadedRow after;
  bool written = false;
};

QString Named(const QString& label, const QString& rowName) {
  return QStringLiteral("\"%1\" (%2)").arg(label, rowName);
}

LoadedRow RowAfter(const CPropertyDef& def, const CPropertyBind& bind) {
  if (!bind.Loaded && !bind.Imported) return LoadedRowOf(def);
  return RowOnMaster(def, bind);
}

// The rows of the masters that keep or gain the definition, in the definition's master order.
std::vector<MasterRowUse> UsesOf(const CPropertyDef& def) {
  std::vector<MasterRowUse> uses;
  for (const auto& master : def.Masters()) {
    const CPropertyBind* bind = master.item->Binding(&def);
    if (!bind || bind->Action != kActionKeep) continue;
    MasterRowUse use{master.item->Name, {}, RowAfter(def, *bind), false};
    const std::optional<LoadedRow>& own = bind->Imported ? bind->Imported : bind->Loaded;
    if (bind->IsOriginal && own) use.before = *own;
    use.written = def.IsDirty || !bind->IsOriginal || TableChangedRow(*bind);
    uses.push_back(std::move(use));
  }
  return uses;
}

void CheckValues(const CPropertyDef& def, const std::vector<MasterRowUse>& uses,
                 QStringList& findings) {
  for (const MasterRowUse& use : uses) {
    if (!use.written || !use.after.ValueFormula.isEmpty()) continue;
    if (std::optional<QString> problem = ValueProblem(WithFields(def, use.after))) {
      findings << Named(use.after.Label, def.RowName()) + ": " + *problem;
    }
  }
}

// "Desk, Chair as "Width"; Whiteboard as "Board width"", masters grouped by label.
QString LabelUses(const std::vector<MasterRowUse>& uses, bool after) {
  QMap<QString, QStringList> mastersByLabel;
  for (const MasterRowUse& use : uses) {
    const QString& label = after ? use.after.Label : use.before.Label;
    if (after || use.before != LoadedRow{}) mastersByLabel[label] << use.master;
  }
  if (mastersByLabel.size() < 2) return {};
  QStringList parts;
  for (auto it = mastersByLabel.cbegin(); it != mastersByLabel.cend(); ++it) {
    parts << it.value().join(", ") + " as \"" + it.key() + "\"";
  }
  return parts.join("; ");
}

// Masters that will hold the row name under different labels; or that did, and the edit gives
// them all one.
void CheckSharedRowName(const CPropertyDef& def, const std::vector<MasterRowUse>& uses,
                        QStringList& findings) {
  if (std::none_of(uses.begin(), uses.end(), [](const auto& use) { return use.written; })) return;
  const QString rowName = def.RowName();
  if (const QString after = LabelUses(uses, true); !after.isEmpty()) {
    findings
        << QStringLiteral("The row name %1 is used for different labels (%2).").arg(rowName, after);
  } else if (const QString before = LabelUses(uses, false); !before.isEmpty()) {
    findings << QStringLiteral(
                    "The row name %1 is used for different labels (%2); applying gives all of "
                    "them the label \"%3\".")
                    .arg(rowName, before, uses.front().after.Label);
  }
}

// The first label seen of each letter-case-free spelling, and how the findings name it.
struct SeenLabel {
  QString label;
  QString named;
};

void CheckLabelCase(const CPropertyDef& def, const std::vector<MasterRowUse>& uses,
                    QHash<QString, SeenLabel>& seen, QStringList& findings) {
  for (const MasterRowUse& use : uses) {
    const QString& label = use.after.Label;
    const auto first = seen.constFind(label.toCaseFolded());
    if (first == seen.cend()) {
      seen.insert(label.toCaseFolded(), {label, Named(label, def.RowName())});
    } else if (first->label != label) {
      findings << QStringLiteral("The labels of %1 and %2 differ only in letter case.")
                      .arg(first->named, Named(label, def.RowName()));
    }
  }
}

}  // namespace

QStringList CheckChanges(RowkeeperState& state) {
  QStringList findings;
  QStringList caseFindings;
  QHash<QString, SeenLabel> seen;
  for (const auto& entry : state.AllPropDefs()) {
    const CPropertyDef& def = *entry.item;
    const std::vector<MasterRowUse> uses = UsesOf(def);
    CheckSharedRowName(def, uses, findings);
    CheckValues(def, uses, findings);
    CheckLabelCase(def, uses, seen, caseFindings);
  }
  findings << caseFindings;
  findings.removeDuplicates();
  return findings;
}

}  // namespace dvn::rowkeeper
