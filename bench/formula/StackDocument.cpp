/*
 * Turns a list of writes into cells of a store and answers the store's name lookups. Names are
 * folded to lower-case "shape!cell" keys, so a lookup ignores the case of ASCII letters. A
 * reference without a shape means the shape that owns the asking cell.
 */
#include "bench/formula/StackDocument.h"

namespace dvn::bench {

std::string StackDocument::key(std::string_view shape, std::string_view name) {
  std::string out;
  out.reserve(shape.size() + name.size() + 1);
  for (char c : shape) out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
  out.push_back('!');
  for (char c : name) out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
  return out;
}

StackDocument::StackDocument(const std::vector<StackWrite>& writes) {
  for (const StackWrite& w : writes) {
    // A cell written twice is made once, and both its formulas are set in turn below.
    if (m_cells.count(key(w.shape, w.cell))) continue;
    m_cells.emplace(key(w.shape, w.cell), store.add());
    // resolve() indexes this list by cell id, so it grows just when a cell is added.
    m_shapeOf.push_back(w.shape);
  }
  store.beginBatch();
  for (const StackWrite& w : writes) store.setFormula(cell(w.shape, w.cell), w.formula);
  store.endBatch();
  store.setEventCell(cell(kStackGroup, "Actions.Action"), true);
  store.setEventCell(cell(kStackGroup, "EventDblClick"), true);
}

formula::CellId StackDocument::cell(std::string_view shape, std::string_view name) const {
  const auto found = m_cells.find(key(shape, name));
  return found == m_cells.end() ? formula::kNoCell : found->second;
}

formula::CellId StackDocument::resolve(formula::CellId from, std::string_view shape,
                                       std::string_view name) {
  const std::string_view owner = shape.empty() ? std::string_view(m_shapeOf.at(from)) : shape;
  const formula::CellId found = cell(owner, name);
  // "Prop.X.Value" is the value cell of row X, "Prop.X"
  constexpr std::string_view kValue = ".Value";
  // The exact name wins; the suffix is cut off after that lookup has failed.
  if (found == formula::kNoCell && name.ends_with(kValue)) {
    return cell(owner, name.substr(0, name.size() - kValue.size()));
  }
  return found;
}

}  // namespace dvn::bench
