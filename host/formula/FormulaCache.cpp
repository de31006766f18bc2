#include "host/formula/FormulaCache.h"

#include <bit>
#include <utility>

namespace dvn::formula {

namespace {

constexpr std::size_t kFirstSize = 64;

}  // namespace

const FormulaCache::Formula* FormulaCache::find(std::string_view text, std::size_t hash) const {
  if (m_entries.empty()) return nullptr;
  const std::size_t mask = m_entries.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Entry& entry = m_entries[i];
    if (!entry.formula) return nullptr;
    if (entry.hash == hash && entry.formula->text == text) return &entry.formula;
  }
}

void FormulaCache::insert(std::size_t hash, Formula formula) {
  if ((m_count + 1) * 2 > m_entries.size()) {
    rebuild(std::max(kFirstSize, m_entries.size() * 2));
  }
  place({hash, std::move(formula)});
  ++m_count;
}

void FormulaCache::reserve(std::size_t formulas) {
  const std::size_t size = std::bit_ceil(std::max(kFirstSize, formulas * 2));
  if (size > m_entries.size()) rebuild(size);
}

void FormulaCache::clear() {
  m_entries = {};
  m_count = 0;
}

void FormulaCache::rebuild(std::size_t size) {
  std::vector<Entry> old = std::exchange(m_entries, std::vector<Entry>(size));
  for (Entry& entry : old) {
    if (entry.formula) place(std::move(entry));
  }
}

void FormulaCache::place(Entry entry) {
  const std::size_t mask = m_entries.size() - 1;
  std::size_t i = entry.hash & mask;
  while (m_entries[i].formula) i = (i + 1) & mask;
  m_entries[i] = std::move(entry);
}

}  // namespace dvn::formula
