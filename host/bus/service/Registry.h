#pragma once

#include <QtGlobal>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <variant>

#include "host/api/Handles.h"

namespace dvn::bus {

// The host objects one peer holds, by the ids the peer sees. Ids are unique across kinds and
// never reused; 0 is "nothing". Objects with a key (documents, windows, pages, shapes, masters)
// keep one id for as long as the peer is connected, so two handles of one shape compare equal
// on the peer's side; cells get a new id each time and are released by the peer.
class Registry {
 public:
  quint64 add(const api::DocumentPtr& document);
  quint64 add(const api::WindowPtr& window);
  quint64 add(const api::PagePtr& page);
  quint64 add(const api::ShapePtr& shape);
  quint64 add(const api::MasterPtr& master);
  quint64 add(const api::CellPtr& cell);
  quint64 add(const api::EventPtr& event);

  // Each throws HostError NotFound for an id of another kind or one this peer does not hold.
  api::DocumentPtr document(quint64 id) const;
  api::WindowPtr window(quint64 id) const;
  api::PagePtr page(quint64 id) const;
  api::ShapePtr shape(quint64 id) const;
  api::MasterPtr master(quint64 id) const;
  api::CellPtr cell(quint64 id) const;
  api::EventPtr event(quint64 id) const;
  void forgetEvent(quint64 id);  // after the peer deleted it
  // The shapes of a page, a group or a master, whichever the id names.
  api::ShapesPtr shapesOf(quint64 owner) const;

  void releaseCell(quint64 id);  // ids of other kinds stay
  // Deletes every event this peer registered, so that no sink outlives its peer.
  void deleteEvents();

 private:
  using Object = std::variant<api::DocumentPtr, api::WindowPtr, api::PagePtr, api::ShapePtr,
                              api::MasterPtr, api::CellPtr, api::EventPtr>;

  template <class Ptr>
  quint64 addKeyed(const Ptr& object);
  template <class Ptr>
  quint64 addUnkeyed(const Ptr& object);
  template <class Ptr>
  Ptr get(quint64 id) const;

  std::unordered_map<quint64, Object> m_objects;
  // Per kind (the variant's index), the engine's key to the id.
  std::unordered_map<std::size_t, std::unordered_map<std::uint64_t, quint64>> m_byKey;
  quint64 m_nextId = 1;
};

}  // namespace dvn::bus
