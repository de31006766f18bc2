#include "host/bus/service/Registry.h"

#include "host/api/Document.h"
#include "host/api/Events.h"
#include "host/api/HostError.h"
#include "host/api/Masters.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"

namespace dvn::bus {

template <class Ptr>
quint64 Registry::addKeyed(const Ptr& object) {
  if (!object) return 0;
  auto& ids = m_byKey[Object(Ptr()).index()];
  auto [it, inserted] = ids.try_emplace(object->Key(), m_nextId);
  if (inserted) ++m_nextId;
  // The newest handle wins: it is the engine's current view of the object with this key.
  m_objects.insert_or_assign(it->second, Object(object));
  return it->second;
}

template <class Ptr>
quint64 Registry::addUnkeyed(const Ptr& object) {
  if (!object) return 0;
  const quint64 id = m_nextId++;
  m_objects.emplace(id, Object(object));
  return id;
}

template <class Ptr>
Ptr Registry::get(quint64 id) const {
  const auto it = m_objects.find(id);
  if (it != m_objects.end()) {
    if (const auto* object = std::get_if<Ptr>(&it->second)) return *object;
  }
  throw api::HostError(api::ErrorCode::NotFound, "No such object: " + std::to_string(id));
}

quint64 Registry::add(const api::DocumentPtr& document) {
  return addKeyed(document);
}
quint64 Registry::add(const api::WindowPtr& window) {
  return addKeyed(window);
}
quint64 Registry::add(const api::PagePtr& page) {
  return addKeyed(page);
}
quint64 Registry::add(const api::ShapePtr& shape) {
  return addKeyed(shape);
}
quint64 Registry::add(const api::MasterPtr& master) {
  return addKeyed(master);
}
quint64 Registry::add(const api::CellPtr& cell) {
  return addUnkeyed(cell);
}
quint64 Registry::add(const api::EventPtr& event) {
  return addUnkeyed(event);
}

api::DocumentPtr Registry::document(quint64 id) const {
  return get<api::DocumentPtr>(id);
}
api::WindowPtr Registry::window(quint64 id) const {
  return get<api::WindowPtr>(id);
}
api::PagePtr Registry::page(quint64 id) const {
  return get<api::PagePtr>(id);
}
api::ShapePtr Registry::shape(quint64 id) const {
  return get<api::ShapePtr>(id);
}
api::MasterPtr Registry::master(quint64 id) const {
  return get<api::MasterPtr>(id);
}
api::CellPtr Registry::cell(quint64 id) const {
  return get<api::CellPtr>(id);
}
api::EventPtr Registry::event(quint64 id) const {
  return get<api::EventPtr>(id);
}

api::ShapesPtr Registry::shapesOf(quint64 owner) const {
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

void Registry::releaseCell(quint64 id) {
  const auto it = m_objects.find(id);
  if (it != m_objects.end() && std::holds_alternative<api::CellPtr>(it->second))
    m_objects.erase(it);
}

void Registry::forgetEvent(quint64 id) {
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
      it = m_objects.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace dvn::bus
