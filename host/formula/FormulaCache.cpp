/*
 * Keeps prepared formulas in insertion order beside a table of small entries that refer to them by
 * number. Lookups and insertions probe step by step from the low hash bits, and growth places only
 * the entries anew, so formulas keep their numbers.
 */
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
  const auto low = static_cast<std::uint32_t>(hash);
  // The loop ends because a table at most half full has an empty entry on every probe path.
  // Wrapping with the mask needs a power-of-two size.
  for (std::size_t i = low & mask;; i = (i + 1) & mask) {
    const Entry entry = m_entries[i];
    if (entry.formula == 0) return nullptr;
    if (entry.hash != low) continue;
    const Formula& formula = m_formulas[entry.formula - 1];
    if (formula->text == text) return &formula;
  }
}

void FormulaCache::insert(std::size_t hash, Formula formula) {
  // The 33rd formula would need 66 entries, more than 64, so the table first grows to 128.
  if ((m_formulas.size() + 1) * 2 > m_entries.size()) {
    rebuild(std::max(kFirstSize, m_entries.size() * 2));
  }
  // This may move the formulas, after which pointers returned by find no longer hold.
  m_formulas.push_back(std::move(formula));
  place({static_cast<std::uint32_t>(hash), static_cast<std::uint32_t>(m_formulas.size())});
}

void FormulaCache::reserve(std::size_t formulas) {
  const std::size_t size = std::bit_ceil(std::max(kFirstSize, formulas * 2));
  if (size > m_entries.size()) rebuild(size);
  m_formulas.reserve(formulas);
}

void FormulaCache::clear() {
  m_entries = {};
  m_formulas = {};
}

void FormulaCache::rebuild(std::size_t size) {
  const std::vector<Entry> old = std::exchange(m_entries, std::vector<Entry>(size));
  for (const Entry& entry : old) {
    // The stored hash is enough to place an entry again, so no text is read.
    if (entry.formula != 0) place(entry);
  }
}

void FormulaCache::place(Entry entry) {
  const std::size_t mask = m_entries.size() - 1;
  std::size_t i = entry.hash & mask;
  while (m_entries[i].formula != 0) i = (i + 1) & mask;
  m_entries[i] = entry;
}

}  // namespace dvn::formula
