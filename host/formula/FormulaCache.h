#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "host/formula/PreparedFormula.h"

namespace dvn::formula {

// The formulas a batch has prepared, found by their text: one flat table, probed from the
// text's hash, kept at most half full.
class FormulaCache {
 public:
  using Formula = std::shared_ptr<const PreparedFormula>;

  static std::size_t hashOf(std::string_view text) { return std::hash<std::string_view>{}(text); }
  // The formula prepared for the text, or null; `hash` is hashOf(text).
  const Formula* find(std::string_view text, std::size_t hash) const;
  // Adds a formula not in the table yet.
  void insert(std::size_t hash, Formula formula);
  void reserve(std::size_t formulas);
  void clear();

 private:
  // Small, so that a probe stays within few cache lines: the formula's text is read only when
  // the hashes meet.
  struct Entry {
    std::uint32_t hash = 0;     // the low half of the text's hash, which places the entry
    std::uint32_t formula = 0;  // 1 + its index in `m_formulas`; 0 for an empty entry
  };
  void rebuild(std::size_t size);
  void place(Entry entry);

  std::vector<Entry> m_entries;  // a power of two of them, or none
  std::vector<Formula> m_formulas;
};

}  // namespace dvn::formula
