#include "rowkeeper/ApplyChanges.h"

#include <QHash>
#include <deque>
#include <optional>
#include <vector>

#include "frame/MessageBox.h"
#include "frame/Yield.h"
#include "frame/dvnInterface.h"
#include "frame/dvnLocal.h"
#include "host/api/HostError.h"
#include "host/api/Masters.h"
#include "host/api/UndoScope.h"
#include "rowkeeper/CPTools.h"
#include "rowkeeper/HostCalls.h"
#include "rowkeeper/LoadProgress.h"
#include "rowkeeper/LoadedRow.h"
#include "rowkeeper/MasterRow.h"
#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/Texts.h"

namespace dvn::rowkeeper {
namespace {

// Every master's changes, masters in the order the definitions first name them; per master the
// definitions in their order, each with its addition, then its removal, then its rewrite.
// Changes of different definitions touch different rows, so this writes what applying one
// definition after the other to all its masters writes, with one editable copy per master.
class ChangePlan {
 public:
  explicit ChangePlan(const CPropertyDefs& defs) {
    for (const auto& entry : defs) plan(*entry.item);
  }
  const std::vector<std::pair<QString, std::vector<RowChange>>>& masters() const {
    return m_masters;
  }

 private:
  void plan(const CPropertyDef& def) {
    for (const auto& entry : def.Masters()) {
      const CPropertyBind* bind = entry.item->Binding(&def);
      const bool kept = bind && bind->Action == kActionKeep;
      if (kept && !bind->IsOriginal) {
        changesOf(entry.item->Name).push_back({RowChange::AddRow, rowOf(def, bind)});
      }
      if (bind && bind->Action == kActionRemove && bind->IsOriginal) {
        changesOf(entry.item->Name).push_back({RowChange::RemoveRow, &def});
      }
      if (def.IsDirty || (kept && bind->IsOriginal && TableChangedRow(*bind)))
        changesOf(entry.item->Name).push_back({RowChange::UpdateRow, rowOf(def, bind)});
    }
  }
  // Each master gets its own row: the fields the user changed, that master's own for the rest.
  const CPropertyDef* rowOf(const CPropertyDef& def, const CPropertyBind* bind) {
    if (!bind || (!bind->Loaded && !bind->Imported)) return &def;
    m_rows.push_back(WithFields(def, RowOnMaster(def, *bind)));
    return &m_rows.back();
  }
  std::vector<RowChange>& changesOf(const QString& master) {
    const QString key = master.toCaseFolded();
    auto found = m_index.constFind(key);
    if (found != m_index.cend()) return m_masters[*found].second;
    m_index.insert(key, m_masters.size());
    m_masters.push_back({master, {}});
    return m_masters.back().second;
  }

  std::vector<std::pair<QString, std::vector<RowChange>>> m_masters;
  QHash<QString, std::size_t> m_index;
  std::deque<CPropertyDef> m_rows;  // the rows written by updates, one per master
};

bool ApplyAll(CPTools& tools, const CPropertyDefs& defs, const api::MastersPtr& hostMasters,
              LoadProgress& progress) {
  const ChangePlan plan(defs);
  progress.setRange(static_cast<int>(plan.masters().size()));
  int done = 0;
  for (const auto& [name, changes] : plan.masters()) {
    progress.setValue(done++);
    progress.setLabel(Text(235) + "\r     " + name);
    frame::YieldToMessageLoop();
    if (!hostMasters) return false;
    if (!tools.Apply(hostMasters->ItemByName(Utf8(name)), changes)) return false;
  }
  progress.setValue(done);
  return true;
}

}  // namespace

bool ApplyChanges(RowkeeperState& state, LoadProgress& progress) {
  frame::ReadSeparators();
  CPTools tools(frame::UserSeparators().decimalSymbol);
  progress.setLabel(Text(235));
  progress.show();
  bool done = false;
  try {
    // One step to undo, which also keeps the host from taking a snapshot per master.
    std::optional<api::UndoScope> step;
    if (state.WorkDocument) step.emplace(state.WorkDocument, "Change Properties");
    done = ApplyAll(tools, state.AllPropDefs(), state.WorkMasters, progress);
  } catch (const api::HostError&) {
    done = false;
  }
  progress.close();
  if (!done) frame::ShowMessage(Text(236), frame::msg::OkOnly);
  return done;
}

}  // namespace dvn::rowkeeper
