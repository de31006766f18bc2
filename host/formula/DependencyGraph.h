#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "host/formula/CellId.h"
#include "host/formula/CellLists.h"

namespace dvn::formula {

// One cell of a recalculation order; cells of a cycle are not evaluated but get #CIRC!.
struct Step {
  CellId cell;
  bool cycle;
};

// Which cell refers to which, and the two orders of recomputing: after a change, the changed
// cells and all that depend on them, precedents first, found by a topological sort that sets
// cycles apart (kept for one changed cell until an edge changes, so that changing the same cell
// again costs no sorting); and of the whole document, every cell after those it refers to.
class DependencyGraph {
 public:
  void addCells(std::size_t count);
  void reserve(std::size_t cells);
  // Replaces the cells that `cell` refers to (each once, in any order; the order is kept).
  void setPrecedents(CellId cell, std::span<const CellId> precedents);
  // Takes a removed cell out of the graph: it refers to nothing and nothing follows it. The
  // cells that refer to it keep it among their precedents, in its place.
  void detach(CellId cell);
  // Both valid until the next change of the graph.
  std::span<const CellId> precedents(CellId cell) const { return m_precedents[cell]; }
  std::span<const CellId> dependents(CellId cell) const { return m_dependents[cell]; }
  bool refersToItself(CellId cell) const;

  std::span<const Step> order(std::span<const CellId> seeds);

  // The whole-document order, by Tarjan's walk over the precedents: of the first `cells` cells,
  // each that `counts` accepts is closed, by close(cell, cycle), after every counted cell it
  // refers to; the cells of a cycle (or one that refers to itself) close one after another with
  // `cycle` set. Closing them as they come is the order: no sorting, no dependents to follow.
  // A cell whose counted precedents are all closed closes at once, with no walk, as when cells
  // come after those they name. ahead(cell) is called kAhead cells before the walk reaches it.
  static constexpr CellId kAhead = 16;
  template <class Counts, class Ahead, class Close>
  void closeAll(std::size_t cells, Counts counts, Ahead ahead, Close close);

 private:
  void growWorkSpace();
  void collect(std::span<const CellId> seeds);
  void sortAcyclic();
  void orderCycles();
  void strongConnect(CellId root, std::vector<std::vector<CellId>>& components);
  void link(CellId cell, std::span<const CellId> precedents);
  template <class Counts, class Close>
  void walkFrom(CellId root, Counts& counts, Close& close);
  template <class Counts>
  bool precedentsClosed(CellId cell, Counts& counts) const;
  template <class Close>
  void closeComponent(CellId root, Close& close);
  void unlink(CellId cell, std::span<const CellId> precedents);

  CellLists m_precedents;
  CellLists m_dependents;

  // Work space of order(), one entry per cell.
  std::vector<std::uint32_t> m_mark;   // == m_stamp: in the current order
  std::vector<std::uint32_t> m_count;  // precedents not yet ordered
  std::vector<std::uint32_t> m_index;  // cycle search: visiting number, lowest reachable one
  std::vector<std::uint32_t> m_low;
  std::vector<std::uint8_t> m_state;  // cycle search: 0 new, 1 on the stack, 2 done
  std::uint32_t m_stamp = 0;
  std::vector<CellId> m_affected;
  std::vector<CellId> m_stack;
  std::vector<Step> m_steps;

  // Work space of closeAll(), one entry per cell.
  static constexpr std::uint32_t kClosed = 0xFFFFFFFFu;  // the lowest index of a closed cell
  struct Visit {
    std::uint32_t index;  // order of visiting, 0 before
    std::uint32_t low;    // lowest index reachable while open
  };
  std::vector<Visit> m_walk;
  std::uint32_t m_visits = 0;
  std::vector<std::pair<CellId, std::size_t>> m_path;  // cells being walked, next precedent
  std::vector<CellId> m_open;                          // walked and not yet closed

  std::uint64_t m_version = 0;  // bumped by every edge change
  CellId m_cachedSeed = kNoCell;
  std::uint64_t m_cachedVersion = 0;
};

template <class Counts, class Ahead, class Close>
void DependencyGraph::closeAll(std::size_t cells, Counts counts, Ahead ahead, Close close) {
  m_walk.assign(cells, {0, 0});
  m_visits = 0;
  for (CellId root = 0; root < cells; ++root) {
    if (root + kAhead < cells) ahead(root + kAhead);
    if (m_walk[root].index != 0 || !counts(root)) continue;
    if (precedentsClosed(root, counts)) {
      m_walk[root] = {++m_visits, kClosed};
      close(root, false);
      continue;
    }
    walkFrom(root, counts, close);
  }
}

template <class Counts, class Close>
void DependencyGraph::walkFrom(CellId root, Counts& counts, Close& close) {
  const auto enter = [this](CellId cell) {
    ++m_visits;
    m_walk[cell] = {m_visits, m_visits};
    m_path.emplace_back(cell, 0);
    m_open.push_back(cell);
  };
  enter(root);
  while (!m_path.empty()) {
    auto& [cell, next] = m_path.back();
    const std::span<const CellId> cellPrecedents = precedents(cell);
    if (next < cellPrecedents.size()) {
      const CellId p = cellPrecedents[next++];
      if (!counts(p)) continue;
      if (m_walk[p].index == 0) {
        enter(p);
      } else if (m_walk[p].low != kClosed) {
        m_walk[cell].low = std::min(m_walk[cell].low, m_walk[p].index);
      }
      continue;
    }
    const CellId top = cell;
    m_path.pop_back();
    if (!m_path.empty()) {
      Visit& parent = m_walk[m_path.back().first];
      parent.low = std::min(parent.low, m_walk[top].low);
    }
    if (m_walk[top].low == m_walk[top].index) closeComponent(top, close);
  }
}

template <class Counts>
bool DependencyGraph::precedentsClosed(CellId cell, Counts& counts) const {
  for (CellId p : precedents(cell)) {
    if (p == cell || (counts(p) && m_walk[p].low != kClosed)) return false;
  }
  return true;
}

// Takes the cells up to `root` off the open list and closes them.
template <class Close>
void DependencyGraph::closeComponent(CellId root, Close& close) {
  const bool cycle = m_open.back() != root || refersToItself(root);
  CellId member;
  do {
    member = m_open.back();
    m_open.pop_back();
    m_walk[member].low = kClosed;
    close(member, cycle);
  } while (member != root);
}

}  // namespace dvn::formula
