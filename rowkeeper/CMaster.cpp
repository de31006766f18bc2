/*
 * Tracks, for one master, which definitions stay, join or leave. Nothing is deleted when an edit
 * is made: Action holds the current wish and IsOriginal whether the row existed, and the lists are
 * filtered from that pair each time they are asked for. Bindings stay findable across renames
 * because their key is the original row name.
 */
#include "rowkeeper/CMaster.h"

#include <memory>

#include "rowkeeper/CPropertyDef.h"

namespace dvn::rowkeeper {
namespace {

template <class Keep>
std::vector<CPropertyDef*> BoundWhere(const BindingList& binds, Keep keep) {
  std::vector<CPropertyDef*> defs;
  for (const auto& entry : binds) {
    if (keep(*entry.item)) defs.push_back(entry.item->PropDef);
  }
  return defs;
}

}  // namespace

CPropertyBind* CMaster::Binding(const CPropertyDef* def) const {
  return def ? m_binds.FoldedItem(def->OriginalKey()) : nullptr;
}

CPropertyBind* CMaster::PropertyCreate(CPropertyDef* def) {
  auto bind = std::make_unique<CPropertyBind>();
  bind->PropDef = def;
  bind->IsOriginal = true;
  return m_binds.Add(def->OriginalRowName(), std::move(bind));
}

CPropertyBind* CMaster::PropertyAdd(CPropertyDef* def) {
  CPropertyBind* bind = Binding(def);
  if (!bind) {
    auto made = std::make_unique<CPropertyBind>();
    made->PropDef = def;
    bind = m_binds.Add(def->OriginalRowName(), std::move(made));
  }
  // Revives a removed binding too. IsOriginal is left as it was, so a loaded row removed and added
  // again is in neither AddList nor RemoveList.
  bind->Action = kActionKeep;
  return bind;
}

void CMaster::PropertyRemove(CPropertyDef* def) {
  if (CPropertyBind* bind = Binding(def)) bind->Action = kActionRemove;
}

DefinitionRefs CMaster::Properties() const {
  DefinitionRefs defs;
  // Takes bindings marked for removal as well, unlike FinalList.
  for (const auto& entry : m_binds) defs.Add(entry.item->PropDef->RowName(), entry.item->PropDef);
  return defs;
}

std::vector<CPropertyDef*> CMaster::FinalList() const {
  return BoundWhere(m_binds, [](const CPropertyBind& b) { return b.Action != kActionRemove; });
}

std::vector<CPropertyDef*> CMaster::AddList() const {
  return BoundWhere(
      m_binds, [](const CPropertyBind& b) { return b.Action == kActionKeep && !b.IsOriginal; });
}

std::vector<CPropertyDef*> CMaster::RemoveList() const {
  return BoundWhere(
      m_binds, [](const CPropertyBind& b) { return b.Action == kActionRemove && b.IsOriginal; });
}

}  // namespace dvn::rowkeeper
