/*
 * Parses a formula, gives references to the same cell one shared slot, and compiles the tree
 * against those slots. Shape spans are collected first, while each mention still has its own
 * entry, because merging moves references out and drops the repeats. The merge has a pairwise form
 * for short formulas and a sorting form for long ones, and both number the slots by first
 * appearance.
 */
#include "host/formula/PreparedFormula.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>

#include "host/formula/Ascii.h"
#include "host/formula/Compiler.h"
#include "host/formula/Parser.h"

namespace dvn::formula {

namespace {

bool lessIgnoreCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return lowerAscii(x) < lowerAscii(y); });
}

// Orders by shape, then cell, under the same case folding as sameName, so equal names end up
// adjacent after sorting.
bool lessName(const Reference& a, const Reference& b) {
  if (!equalsIgnoreCase(a.shape, b.shape)) return lessIgnoreCase(a.shape, b.shape);
  return lessIgnoreCase(a.cell, b.cell);
}

bool sameName(const Reference& a, const Reference& b) {
  return equalsIgnoreCase(a.shape, b.shape) && equalsIgnoreCase(a.cell, b.cell);
}

// Formulas with up to this many references compare each with those before; longer ones sort.
constexpr std::size_t kFewReferences = 8;

// The slot of each reference, references naming the same cell sharing theirs, found by
// comparing each with those before it; the distinct ones go to `distinct` in order.
void fewDistinctSlots(std::vector<Reference>& refs, std::span<CellId> slots,
                      std::vector<Reference>& distinct) {
  // A first pass only looks for a repeat, at most 28 comparisons for 8 references. Without one the
  // whole vector moves over and slot i is simply i.
  bool repeated = false;
  for (std::size_t i = 0; i < refs.size() && !repeated; ++i) {
    for (std::size_t j = 0; j < i && !repeated; ++j) repeated = sameName(refs[j], refs[i]);
  }
  if (!repeated) {
    for (std::size_t i = 0; i < refs.size(); ++i) slots[i] = static_cast<CellId>(i);
    distinct = std::move(refs);
    return;
  }
  // A, B, a gets slots 0, 1, 0. Comparing with `distinct` rather than `refs` matters, since
  // entries of `refs` are moved from as the loop goes.
  for (std::size_t i = 0; i < refs.size(); ++i) {
    std::size_t slot = 0;
    while (slot < distinct.size() && !sameName(distinct[slot], refs[i])) ++slot;
    if (slot == distinct.size()) distinct.push_back(std::move(refs[i]));
    slots[i] = static_cast<CellId>(slot);
  }
}

// The same for many references, by sorting them by name.
void manyDistinctSlots(std::vector<Reference>& refs, std::span<CellId> slots,
                       std::vector<Reference>& distinct) {
  std::vector<std::uint32_t> order(refs.size());
  std::iota(order.begin(), order.end(), 0u);
  // Sorts indices and leaves `refs` in text order; stability puts the earliest mention first
  // within each group of equal names.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return lessName(refs[a], refs[b]); });
  std::vector<std::uint32_t> first(refs.size());  // the first reference of the same name
  for (std::size_t i = 0; i < order.size(); ++i) {
    const bool repeated = i > 0 && sameName(refs[order[i]], refs[order[i - 1]]);
    first[order[i]] = repeated ? first[order[i - 1]] : order[i];
  }
  // For B, A, b the sorted order is 1, 0, 2 and `first` is 0, 1, 0, giving slots 0, 1, 0.
  // `first[i]` is never above i, so the slot copied here is already set.
  for (std::uint32_t i = 0; i < refs.size(); ++i) {
    if (first[i] != i) {
      slots[i] = slots[first[i]];
      continue;
    }
    slots[i] = static_cast<CellId>(distinct.size());
    distinct.push_back(std::move(refs[i]));
  }
}

}  // namespace

PreparedFormula prepareFormula(std::string_view universal) {
  const std::unique_ptr<Ast> ast = parseFormula(universal);
  PreparedFormula prepared;
  for (const Reference& ref : ast->refs) {
    // References come in text order, so the spans do too, which RenamedFormulas::rewrite relies
    // on.
    if (ref.shapeLength) prepared.shapeSpans.push_back({ref.position, ref.shapeLength});
  }
  std::array<CellId, kFewReferences> few{};
  std::vector<CellId> many;
  std::span<CellId> slots(few.data(), ast->refs.size());
  if (ast->refs.size() <= kFewReferences) {
    fewDistinctSlots(ast->refs, slots, prepared.refs);
  } else {
    many.resize(ast->refs.size());
    slots = many;
    manyDistinctSlots(ast->refs, slots, prepared.refs);
  }
  prepared.text = universal;
  // `ast->refs` has been moved from by now; `slots`, indexed like the original references, carries
  // the link to `prepared.refs`.
  prepared.code = compile(*ast, slots);
  prepared.guarded = ast->guarded;
  return prepared;
}

}  // namespace dvn::formula
