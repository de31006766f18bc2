/*
 * Keeps one peer's handles in a single map by id, so that what one service hands out another can
 * take back. Adding takes one of two paths by the handle's type: keyed objects first look in
 * m_byKey for the id they already have, cells and events take the next number. Lookups go through
 * get, which checks the kind as well as the id. Only cell and event entries are erased; the others
 * stay as long as the Registry.
 */
#include "host/bus/service/Registry.h"

#include "host/api/Document.h"
#include "host/api/Events.h"
#include "host/api/HostError.h"
#include "host/api/Masters.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"

namespace dvn::bus {

// In a new Registry a page with key 40 gets id 1 and m_nextId becomes 2; added again, it finds id
// 1 and uses up no number. A shape with key 40 is of another kind and gets 2.
template <class Ptr>
std::uint64_t Registry::addKeyed(const Ptr& object) {
  if (!object) return 0;
  // An empty handle of type Ptr gives the kind's index, which keeps equal keys of different kinds
  // apart.
  auto& ids = m_byKey[Object(Ptr()).index()];
  auto [it, inserted] = ids.try_emplace(object->Key(), m_nextId);
  if (inserted) ++m_nextId;
  // The newest handle wins: it is the engine's current view of the object with this key.
  m_objects.insert_or_assign(it->second, Object(object));
  return it->second;
}

// Nothing goes into m_byKey here, so erasing the m_objects entry is enough to forget the object.
template <class Ptr>
std::uint64_t Registry::addUnkeyed(const Ptr& object) {
  if (!object) return 0;
  const std::uint64_t id = m_nextId++;
  m_objects.emplace(id, Object(object));
  return id;
}

// Returns the handle by value: the caller's handle does not hang on the map entry, which a later
// add may replace or a release erase.
template <class Ptr>
Ptr Registry::get(std::uint64_t id) const {
  const auto it = m_objects.find(id);
  if (it != m_objects.end()) {
    if (const auto* object = std::get_if<Ptr>(&it->second)) return *object;
  }
  throw api::HostError(api::ErrorCode::NotFound, "No such object: " + std::to_string(id));
}

std::uint64_t Registry::add(const api::DocumentPtr& document) {
  return addKeyed(document);
}
std::uint64_t Registry::add(const api::WindowPtr& window) {
  return addKeyed(window);
}
std::uint64_t Registry::add(const api::PagePtr& page) {
  return addKeyed(page);
}
std::uint64_t Registry::add(const api::ShapePtr& shape) {
  return addKeyed(shape);
}
std::uint64_t Registry::add(const api::MasterPtr& master) {
  return addKeyed(master);
}
std::uint64_t Registry::add(const api::CellPtr& cell) {
  return addUnkeyed(cell);
}
std::uint64_t Registry::add(const api::EventPtr& event) {
  return addUnkeyed(event);
}

api::DocumentPtr Registry::document(std::uint64_t id) const {
  return get<api::DocumentPtr>(id);
}
api::WindowPtr Registry::window(std::uint64_t id) const {
  return get<api::WindowPtr>(id);
}
api::PagePtr Registry::page(std::uint64_t id) const {
  return get<api::PagePtr>(id);
}
api::ShapePtr Registry::shape(std::uint64_t id) const {
  return get<api::ShapePtr>(id);
}
api::MasterPtr Registry::master(std::uint64_t id) const {
  return get<api::MasterPtr>(id);
}
api::CellPtr Registry::cell(std::uint64_t id) const {
  return get<api::CellPtr>(id);
}
api::EventPtr Registry::event(std::uint64_t id) const {
  return get<api::EventPtr>(id);
}

// The variant holds one kind, so at most one branch runs; a null Shapes() ends in the same
// NotFound as an unknown id.
api::ShapesPtr Registry::shapesOf(std::uint64_t owner) const {
  api::ShapesPtr shapes;
  const auto it = m_objects.find(owner);
  if (it != m_objects.end()) {
    if (const auto* page = std::get_if<api::PagePtr>(&it->second)) shapes = (*page)->Shapes();
    if (const auto* shape = std::get_if<api::ShapePtr>(&it->second)) shapes = (*shape)->Shapes();
    if (const auto* master = std::get_if<api::MasterPtr>(&it->second)) shapes = (*master)->Shapes();
  }
  if (shapes) return shapes;
  throw api::HostError(api::ErrorCode::NotFound,
                       "No page, group or master: " + std::to_string(owner));
}

void Registry::releaseCell(std::uint64_t id) {
  const auto it = m_objects.find(id);
  if (it != m_objects.end() && std::holds_alternative<api::CellPtr>(it->second))
    m_objects.erase(it);
}

void Registry::forgetEvent(std::uint64_t id) {
  const auto it = m_objects.find(id);
  if (it != m_objects.end() && std::holds_alternative<api::EventPtr>(it->second))
    m_objects.erase(it);
}

void Registry::deleteEvents() {
  for (auto it = m_objects.begin(); it != m_objects.end();) {
    if (const auto* event = std::get_if<api::EventPtr>(&it->second)) {
      try {
        (*event)->Delete();
      } catch (const api::HostError&) {
        // Already deleted by the peer itself.
      }
      // erase gives the next valid iterator; the erased one must not be advanced.
      it = m_objects.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace dvn::bus
