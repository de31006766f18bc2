#include "host/formula/PreparedFormula.h"

#include <algorithm>
#include <numeric>

#include "host/formula/Ascii.h"
#include "host/formula/Compiler.h"
#include "host/formula/Parser.h"

namespace dvn::formula {

namespace {

bool lessIgnoreCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return lowerAscii(x) < lowerAscii(y); });
}

bool lessName(const Reference& a, const Reference& b) {
  if (!equalsIgnoreCase(a.shape, b.shape)) return lessIgnoreCase(a.shape, b.shape);
  return lessIgnoreCase(a.cell, b.cell);
}

bool sameName(const Reference& a, const Reference& b) {
  return equalsIgnoreCase(a.shape, b.shape) && equalsIgnoreCase(a.cell, b.cell);
}

// Formulas with up to this many references compare each with those before; longer ones sort.
constexpr std::size_t kFewReferences = 8;

std::vector<CellId> fewDistinctSlots(std::vector<Reference>& refs,
                                     std::vector<Reference>& distinct) {
  std::vector<CellId> slots(refs.size());
  for (std::size_t i = 0; i < refs.size(); ++i) {
    std::size_t slot = 0;
    while (slot < distinct.size() && !sameName(distinct[slot], refs[i])) ++slot;
    if (slot == distinct.size()) distinct.push_back(std::move(refs[i]));
    slots[i] = static_cast<CellId>(slot);
  }
  return slots;
}

// The slot of each reference, references naming the same cell sharing theirs; the distinct
// ones go to `distinct` in the order they first appear.
std::vector<CellId> distinctSlots(std::vector<Reference>& refs, std::vector<Reference>& distinct) {
  if (refs.size() <= kFewReferences) return fewDistinctSlots(refs, distinct);
  std::vector<std::uint32_t> order(refs.size());
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return lessName(refs[a], refs[b]); });
  std::vector<std::uint32_t> first(refs.size());  // the first reference of the same name
  for (std::size_t i = 0; i < order.size(); ++i) {
    const bool repeated = i > 0 && sameName(refs[order[i]], refs[order[i - 1]]);
    first[order[i]] = repeated ? first[order[i - 1]] : order[i];
  }
  std::vector<CellId> slots(refs.size());
  for (std::uint32_t i = 0; i < refs.size(); ++i) {
    if (first[i] != i) {
      slots[i] = slots[first[i]];
      continue;
    }
    slots[i] = static_cast<CellId>(distinct.size());
    distinct.push_back(std::move(refs[i]));
  }
  return slots;
}

}  // namespace

PreparedFormula prepareFormula(std::string_view universal) {
  const std::unique_ptr<Ast> ast = parseFormula(universal);
  PreparedFormula prepared;
  for (const Reference& ref : ast->refs) {
    if (ref.shapeLength) prepared.shapeSpans.push_back({ref.position, ref.shapeLength});
  }
  const std::vector<CellId> slots = distinctSlots(ast->refs, prepared.refs);
  prepared.text = universal;
  prepared.code = compile(*ast, slots);
  prepared.guarded = ast->guarded;
  return prepared;
}

}  // namespace dvn::formula
