#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/formula/CellId.h"

namespace dvn::formula {

// A list of cells for every cell, all in one pool, each list in one piece with room to grow.
// A list that outgrows its room moves to the end of the pool with at least twice the room, and
// keeps its room when it shrinks, so what lists leave behind is never more than the room they
// hold. Spans handed out hold until the next change.
class CellLists {
 public:
  void add(std::size_t lists) { m_lists.resize(m_lists.size() + lists); }
  void reserve(std::size_t lists) { m_lists.reserve(lists); }
  std::size_t size() const { return m_lists.size(); }

  std::span<const CellId> operator[](CellId list) const {
    const List& l = m_lists[list];
    return {m_pool.data() + l.offset, l.count};
  }
  // Replaces a list, keeping the order given; `cells` must not lie in this pool.
  void assign(CellId list, std::span<const CellId> cells);
  void append(CellId list, CellId cell);
  // Takes one `cell` out of the list, moving the last one into its place.
  void erase(CellId list, CellId cell);
  void clear(CellId list) { m_lists[list].count = 0; }

 private:
  struct List {
    std::uint32_t offset = 0;
    std::uint32_t count = 0;
    std::uint32_t room = 0;
  };
  void move(List& list, std::uint32_t room);

  std::vector<List> m_lists;
  std::vector<CellId> m_pool;
};

}  // namespace dvn::formula
