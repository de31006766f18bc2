#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/formula/CellId.h"
#include "host/formula/PreparedFormula.h"

namespace dvn::formula {

// The formulas that renaming a shape rewrote: their texts, and where shapes are named in them.
// A cell not here keeps its formula's own text and spans.
class RenamedFormulas {
 public:
  const std::string& text(CellId cell) const { return m_texts.at(cell); }
  const std::vector<ShapeSpan>& spans(CellId cell) const { return m_spans.at(cell); }
  void forget(CellId cell);

  // Rewrites each name of `oldName` (any letter case, quoted or not) among the shape names of
  // `text` at `spans` as `replacement`, and keeps the result for `cell`. False, keeping
  // nothing, when no span names that shape, as for most formulas that name shapes.
  bool rewrite(CellId cell, const std::string& text, const std::vector<ShapeSpan>& spans,
               std::string_view oldName, const std::string& replacement);

 private:
  std::unordered_map<CellId, std::vector<ShapeSpan>> m_spans;
  std::unordered_map<CellId, std::string> m_texts;
};

}  // namespace dvn::formula
