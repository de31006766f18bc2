#pragma once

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
  std::uint64_t add(const api::DocumentPtr& document);
  std::uint64_t add(const api::WindowPtr& window);
  std::uint64_t add(const api::PagePtr& page);
  std::uint64_t add(const api::ShapePtr& shape);
  std::uint64_t add(const api::MasterPtr& master);
  std::uint64_t add(const api::CellPtr& cell);
  std::uint64_t add(const api::EventPtr& event);

  // Each throws HostError NotFound for an id of another kind or one this peer does not hold.
  api::DocumentPtr document(std::uint64_t id) const;
  api::WindowPtr window(std::uint64_t id) const;
  api::PagePtr page(std::uint64_t id) const;
  api::ShapePtr shape(std::uint64_t id) const;
  api::MasterPtr master(std::uint64_t id) const;
  api::CellPtr cell(std::uint64_t id) const;
  api::EventPtr event(std::uint64_t id) const;
  void forgetEvent(std::uint64_t id);  // after the peer deleted it
  // The shapes of a page, a group or a master, whichever the id names.
  api::ShapesPtr shapesOf(std::uint64_t owner) const;

  void releaseCell(std::uint64_t id);  // ids of other kinds stay
  // Deletes every event this peer registered, so that no sink outlives its peer.
  void deleteEvents();

 private:
  using Object = std::variant<api::DocumentPtr, api::WindowPtr, api::PagePtr, api::ShapePtr,
                              api::MasterPtr, api::CellPtr, api::EventPtr>;

  template <class Ptr>
  std::uint64_t addKeyed(const Ptr& object);
  template <class Ptr>
  std::uint64_t addUnkeyed(const Ptr& object);
  template <class Ptr>
  Ptr get(std::uint64_t id) const;

  std::unordered_map<std::uint64_t, Object> m_objects;
  // Per kind (the variant's index), the engine's key to the id.
  std::unordered_map<std::size_t, std::unordered_map<std::uint64_t, std::uint64_t>> m_byKey;
  std::uint64_t m_nextId = 1;
};

}  // namespace dvn::bus
