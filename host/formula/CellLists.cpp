#include "host/formula/CellLists.h"

#include <algorithm>

namespace dvn::formula {

namespace {

// Room a list takes when it first grows: most cells have a few.
constexpr std::uint32_t kFirstRoom = 4;

}  // namespace

void CellLists::assign(CellId list, std::span<const CellId> cells) {
  List& l = m_lists[list];
  const auto size = static_cast<std::uint32_t>(cells.size());
  if (size > l.room) move(l, std::max(size, l.room * 2));
  std::copy(cells.begin(), cells.end(), m_pool.begin() + l.offset);
  l.count = size;
}

void CellLists::append(CellId list, CellId cell) {
  List& l = m_lists[list];
  if (l.count == l.room) move(l, std::max(kFirstRoom, l.room * 2));
  m_pool[l.offset + l.count++] = cell;
}

void CellLists::erase(CellId list, CellId cell) {
  List& l = m_lists[list];
  const auto first = m_pool.begin() + l.offset;
  const auto found = std::find(first, first + l.count, cell);
  if (found == first + l.count) return;
  *found = m_pool[l.offset + --l.count];
}

// Gives the list new room at the end of the pool, with its cells.
void CellLists::move(List& list, std::uint32_t room) {
  const auto offset = static_cast<std::uint32_t>(m_pool.size());
  m_pool.resize(m_pool.size() + room);
  std::copy_n(m_pool.begin() + list.offset, list.count, m_pool.begin() + offset);
  list.offset = offset;
  list.room = room;
}

}  // namespace dvn::formula
