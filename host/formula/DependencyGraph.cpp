/*
 * Keeps each reference in two lists, a cell's precedents and a cell's dependents, and turns a set
 * of changed cells into an order for recomputing them. order() gathers what lies downstream of the
 * seeds, sorts it by counting precedents, and passes what that sort leaves over to a search for
 * cycles. These stages share the current stamp and the counts, so they must run in that sequence.
 * An edge change raises the version, which makes a kept order stale.
 */
#include "host/formula/DependencyGraph.h"

#include <algorithm>

namespace dvn::formula {

void DependencyGraph::addCells(std::size_t count) {
  m_precedents.add(count);
  m_dependents.add(count);
}

void DependencyGraph::reserve(std::size_t cells) {
  m_precedents.reserve(cells);
  m_dependents.reserve(cells);
}

// Edges that stay are left alone; marks tell which of the old and new precedents the other has.
void DependencyGraph::setPrecedents(CellId cell, std::span<const CellId> precedents) {
  const std::span<const CellId> old = this->precedents(cell);
  // An identical list returns before the version is raised, so a kept order survives a rewrite
  // that names the same cells in the same order.
  if (std::equal(old.begin(), old.end(), precedents.begin(), precedents.end())) return;
  if (old.empty()) {
    link(cell, precedents);
  } else {
    growWorkSpace();
    // The first stamp marks the new precedents, the second the old ones. Going from {1, 2} to {2,
    // 3}, 1 is gone, 3 is added, and the edge from 2 is not touched.
    ++m_stamp;
    for (CellId p : precedents) m_mark[p] = m_stamp;
    std::vector<CellId> gone;
    for (CellId p : old) {
      if (m_mark[p] != m_stamp) gone.push_back(p);
    }
    ++m_stamp;
    for (CellId p : old) m_mark[p] = m_stamp;
    std::vector<CellId> added;
    for (CellId p : precedents) {
      if (m_mark[p] != m_stamp) added.push_back(p);
    }
    unlink(cell, gone);
    link(cell, added);
  }
  // `old` is a view of the stored list, so the assignment has to wait until both comparisons are
  // done.
  m_precedents.assign(cell, precedents);
  ++m_version;
}

void DependencyGraph::link(CellId cell, std::span<const CellId> precedents) {
  for (CellId p : precedents) m_dependents.append(p, cell);
}

void DependencyGraph::unlink(CellId cell, std::span<const CellId> precedents) {
  for (CellId p : precedents) m_dependents.erase(p, cell);
}

void DependencyGraph::detach(CellId cell) {
  setPrecedents(cell, std::span<const CellId>{});
  m_dependents.clear(cell);
  // Raised here too, because setPrecedents() returns early for a cell without precedents, yet its
  // dependents have just been cleared.
  ++m_version;
}

std::span<const Step> DependencyGraph::order(std::span<const CellId> seeds) {
  const bool single = seeds.size() == 1;
  if (single && seeds[0] == m_cachedSeed && m_cachedVersion == m_version) return m_steps;
  growWorkSpace();
  collect(seeds);
  sortAcyclic();
  if (m_steps.size() < m_affected.size()) orderCycles();
  m_cachedSeed = single ? seeds[0] : kNoCell;
  m_cachedVersion = m_version;
  return m_steps;
}

// The marks and the sort's own arrays follow the cells only when they are needed.
void DependencyGraph::growWorkSpace() {
  const std::size_t size = m_precedents.size();
  // The arrays are resized together, so the size of one speaks for the others.
  if (m_count.size() == size) return;
  m_mark.resize(size, 0);
  m_count.resize(size, 0);
  m_index.resize(size, 0);
  m_low.resize(size, 0);
  m_state.resize(size, 0);
}

// The seeds and every cell that depends on them, marked with the current stamp.
void DependencyGraph::collect(std::span<const CellId> seeds) {
  ++m_stamp;
  m_affected.clear();
  m_stack.clear();
  for (CellId seed : seeds) {
    if (m_mark[seed] == m_stamp) continue;
    // Marked when pushed, not when popped, so a cell reached along two paths enters the stack
    // once.
    m_mark[seed] = m_stamp;
    m_stack.push_back(seed);
  }
  while (!m_stack.empty()) {
    const CellId cell = m_stack.back();
    m_stack.pop_back();
    m_affected.push_back(cell);
    for (CellId d : m_dependents[cell]) {
      if (m_mark[d] == m_stamp) continue;
      m_mark[d] = m_stamp;
      m_stack.push_back(d);
    }
  }
}

// Kahn's algorithm over the affected cells; what it cannot order lies on or behind a cycle.
void DependencyGraph::sortAcyclic() {
  m_steps.clear();
  m_stack.clear();
  for (CellId cell : m_affected) {
    std::uint32_t count = 0;
    // Precedents outside the affected set are not waited for: if A changes and B is A + C, B has a
    // count of 1.
    for (CellId p : precedents(cell)) count += m_mark[p] == m_stamp;
    m_count[cell] = count;
    if (count == 0) m_stack.push_back(cell);
  }
  while (!m_stack.empty()) {
    const CellId cell = m_stack.back();
    m_stack.pop_back();
    m_steps.push_back({cell, false});
    for (CellId d : m_dependents[cell]) {
      if (--m_count[d] == 0) m_stack.push_back(d);
    }
  }
}

// Orders the rest by its strongly connected components (Tarjan's algorithm, without
// recursion); a component of several cells, or of one that refers to itself, is a cycle.
void DependencyGraph::orderCycles() {
  std::vector<CellId> rest;
  for (CellId cell : m_affected) {
    if (m_count[cell] > 0) {
      rest.push_back(cell);
      m_state[cell] = 0;
    }
  }
  std::vector<std::vector<CellId>> components;  // downstream ones first
  for (CellId cell : rest) {
    if (m_state[cell] == 0) strongConnect(cell, components);
  }
  // The walk follows dependents, so a component is complete only after those downstream of it;
  // reading the list backwards puts precedents first. A cell merely behind a cycle gets an
  // ordinary step.
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    const bool cycle = it->size() > 1 || refersToItself(it->front());
    for (CellId cell : *it) m_steps.push_back({cell, cycle});
  }
}

void DependencyGraph::strongConnect(CellId root, std::vector<std::vector<CellId>>& components) {
  struct Frame {
    CellId cell;
    std::size_t next;
  };
  std::vector<Frame> frames;
  std::uint32_t counter = 0;
  auto visit = [&](CellId cell) {
    m_index[cell] = m_low[cell] = ++counter;
    m_state[cell] = 1;
    m_stack.push_back(cell);
    frames.push_back({cell, 0});
  };
  m_stack.clear();
  visit(root);
  while (!frames.empty()) {
    Frame& frame = frames.back();
    const CellId cell = frame.cell;
    const std::span<const CellId> next = m_dependents[cell];
    if (frame.next < next.size()) {
      // Advanced before visit(), which can reallocate `frames` and leave `frame` dangling.
      const CellId d = next[frame.next++];
      const bool inRest = m_mark[d] == m_stamp && m_count[d] > 0;
      if (!inRest) continue;
      if (m_state[d] == 0) {
        visit(d);
      } else if (m_state[d] == 1) {
        m_low[cell] = std::min(m_low[cell], m_index[d]);
      }
      continue;
    }
    frames.pop_back();
    if (!frames.empty()) {
      m_low[frames.back().cell] = std::min(m_low[frames.back().cell], m_low[cell]);
    }
    // If A and B name each other, A gets index 1 and B index 2. B meets A on the stack, so its low
    // drops to 1 and it closes nothing; A still has low 1 and takes both off.
    if (m_low[cell] != m_index[cell]) continue;
    std::vector<CellId>& component = components.emplace_back();
    CellId member;
    do {
      member = m_stack.back();
      m_stack.pop_back();
      m_state[member] = 2;
      component.push_back(member);
    } while (member != cell);
  }
}

bool DependencyGraph::refersToItself(CellId cell) const {
  const std::span<const CellId> p = precedents(cell);
  return std::find(p.begin(), p.end(), cell) != p.end();
}

}  // namespace dvn::formula
