#include "rowkeeper/ApplyChanges.h"

#include <QHash>
#include <vector>

#include "frame/MessageBox.h"
#include "frame/Yield.h"
#include "frame/dvnInterface.h"
#include "frame/dvnLocal.h"
#include "host/api/HostError.h"
#include "host/api/Masters.h"
#include "rowkeeper/CPTools.h"
#include "rowkeeper/HostCalls.h"
#include "rowkeeper/LoadProgress.h"
#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/Texts.h"

namespace dvn::rowkeeper {
namespace {

// The host masters of the work document by name, each asked for once per apply.
class HostMasters {
 public:
  explicit HostMasters(api::MastersPtr masters) : m_masters(std::move(masters)) {}
  api::MasterPtr operator()(const QString& name) {
    const QString key = name.toCaseFolded();
    auto found = m_found.constFind(key);
    if (found != m_found.cend()) return *found;
    if (!m_masters) throw api::HostError(api::ErrorCode::NotFound, "no masters to write");
    api::MasterPtr master = m_masters->ItemByName(Utf8(name));
    m_found.insert(key, master);
    return master;
  }

 private:
  api::MastersPtr m_masters;
  QHash<QString, api::MasterPtr> m_found;
};

template <class Keep>
std::vector<api::MasterPtr> Collect(const CPropertyDef& def, HostMasters& hostMasters, Keep keep) {
  std::vector<api::MasterPtr> masters;
  for (const auto& entry : def.Masters()) {
    const CPropertyBind* bind = entry.item->Binding(&def);
    if (keep(bind)) masters.push_back(hostMasters(entry.item->Name));
  }
  return masters;
}

// Additions, then removals, then the rewrite of an edited definition. False when a row tool
// answers false; host failures propagate.
bool ApplyDefinition(CPTools& tools, const CPropertyDef& def, HostMasters& hostMasters) {
  const auto added = Collect(def, hostMasters, [](const CPropertyBind* bind) {
    return bind && bind->Action == kActionKeep && !bind->IsOriginal;
  });
  if (!added.empty() && !tools.Add(added, &def)) return false;
  const auto removed = Collect(def, hostMasters, [](const CPropertyBind* bind) {
    return bind && bind->Action == kActionRemove && bind->IsOriginal;
  });
  if (!removed.empty() && !tools.Remove(removed, def.OriginalRowName())) return false;
  if (!def.IsDirty) return true;
  const auto all = Collect(def, hostMasters, [](const CPropertyBind*) { return true; });
  return all.empty() || tools.Update(all, &def);
}

bool ApplyAll(CPTools& tools, CPropertyDefs& defs, HostMasters& hostMasters,
              LoadProgress& progress) {
  for (int k = 1; k <= defs.Count(); ++k) {
    progress.setValue(k - 1);
    progress.setLabel(Text(235) + "\r     " + defs.Item(k)->Label);
    frame::YieldToMessageLoop();
    if (!ApplyDefinition(tools, *defs.Item(k), hostMasters)) return false;
  }
  return true;
}

}  // namespace

bool ApplyChanges(RowkeeperState& state, LoadProgress& progress) {
  frame::ReadSeparators();
  CPTools tools(frame::UserSeparators().decimalSymbol);
  HostMasters hostMasters(state.WorkMasters);
  CPropertyDefs& defs = state.AllPropDefs();
  progress.setLabel(Text(235));
  progress.show();
  progress.setRange(defs.Count());
  bool done = false;
  try {
    done = ApplyAll(tools, defs, hostMasters, progress);
  } catch (const api::HostError&) {
    done = false;
  }
  progress.close();
  if (!done) frame::ShowMessage(Text(236), frame::msg::OkOnly);
  return done;
}

}  // namespace dvn::rowkeeper
