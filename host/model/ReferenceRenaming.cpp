/*
 * Rewrites references inside formula text without touching the rest of the formula. Both entry
 * points parse the formula to get the positions of its references, collect a list of replacements
 * measured in the old text, and let `applied` splice them in one pass. `renameReferences` swaps
 * the shape part, before the '!', while `renameCellReferences` swaps the cell part after it.
 */
#include "host/model/ReferenceRenaming.h"

#include <algorithm>
#include <vector>

#include "host/formula/Parser.h"
#include "host/model/NameText.h"

namespace dvn::model::detail {
namespace {

struct Replacement {
  std::size_t at;
  std::size_t length;
  std::string text;
};

// Positions refer to the old formula, so the pieces between replacements are copied from it and no
// offsets need adjusting. Replacements must not overlap. Replacing 1 character at 0 with "Box"
// turns "A!Width+1" into "Box!Width+1".
std::string applied(std::string_view formula, std::vector<Replacement>& replacements) {
  std::sort(replacements.begin(), replacements.end(),
            [](const Replacement& a, const Replacement& b) { return a.at < b.at; });
  std::string result;
  std::size_t done = 0;
  for (const Replacement& replacement : replacements) {
    result.append(formula.substr(done, replacement.at - done));
    result.append(replacement.text);
    done = replacement.at + replacement.length;
  }
  result.append(formula.substr(done));
  return result;
}

// Where the cell part of a reference starts: after the shape part, the '!' and any blanks.
std::size_t cellPartAt(std::string_view formula, const formula::Reference& ref) {
  std::size_t at = ref.position + ref.shapeLength;
  if (ref.shape.empty()) return at;
  at = formula.find('!', at);
  if (at == std::string_view::npos) return formula.size();
  at = formula.find_first_not_of(" \t", at + 1);
  return at == std::string_view::npos ? formula.size() : at;
}

}  // namespace

std::string renameReferences(std::string_view formula,
                             const std::unordered_map<std::string, std::string>& renames) {
  // A shape part needs a '!', so a formula without one is returned unparsed.
  if (renames.empty() || formula.find('!') == std::string_view::npos) return std::string(formula);
  std::unique_ptr<formula::Ast> ast = formula::parseFormula(formula);
  std::vector<Replacement> replacements;
  for (const formula::Reference& ref : ast->refs) {
    if (ref.shape.empty()) continue;
    auto found = renames.find(nameKey(ref.shape));
    if (found != renames.end())
      replacements.push_back({ref.position, ref.shapeLength, found->second});
  }
  return applied(formula, replacements);
}

std::optional<std::string> renameCellReferences(
    std::string_view formula,
    const std::function<std::optional<std::string>(std::string_view, std::string_view)>& rename) {
  std::unique_ptr<formula::Ast> ast = formula::parseFormula(formula);
  std::vector<Replacement> replacements;
  for (const formula::Reference& ref : ast->refs) {
    std::optional<std::string> renamed = rename(ref.shape, ref.cell);
    if (!renamed) continue;
    std::size_t at = cellPartAt(formula, ref);
    // The source text must spell the cell name at the computed place, otherwise the replacement
    // would overwrite something else.
    if (!sameName(formula.substr(at, ref.cell.size()), ref.cell)) continue;
    replacements.push_back({at, ref.cell.size(), std::move(*renamed)});
  }
  if (replacements.empty()) return std::nullopt;
  return applied(formula, replacements);
}

}  // namespace dvn::model::detail
