#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/formula/CellId.h"
#include "host/formula/CellLists.h"

namespace dvn::formula {

// One cell of a recalculation order; cells of a cycle are not evaluated but get #CIRC!.
struct Step {
  CellId cell;
  bool cycle;
};

// Which cell refers to which, and the order in which to recompute after a change: the changed
// cells and all that depend on them, precedents first, found by a topological sort that sets
// cycles apart. The order for one changed cell is kept until an edge changes, so that changing
// the same cell again costs no sorting.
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

 private:
  void growWorkSpace();
  void collect(std::span<const CellId> seeds);
  void sortAcyclic();
  void orderCycles();
  void strongConnect(CellId root, std::vector<std::vector<CellId>>& components);
  void link(CellId cell, std::span<const CellId> precedents);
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

  std::uint64_t m_version = 0;  // bumped by every edge change
  CellId m_cachedSeed = kNoCell;
  std::uint64_t m_cachedVersion = 0;
};

}  // namespace dvn::formula
