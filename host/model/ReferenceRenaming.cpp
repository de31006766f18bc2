#include "host/model/ReferenceRenaming.h"

#include <algorithm>
#include <vector>

#include "host/formula/Parser.h"
#include "host/model/NameText.h"

namespace dvn::model::detail {

std::string renameReferences(std::string_view formula,
                             const std::unordered_map<std::string, std::string>& renames) {
  if (renames.empty() || formula.find('!') == std::string_view::npos) return std::string(formula);
  std::unique_ptr<formula::Ast> ast = formula::parseFormula(formula);
  std::vector<const formula::Reference*> refs;
  for (const formula::Reference& ref : ast->refs) {
    if (!ref.shape.empty() && renames.count(nameKey(ref.shape))) refs.push_back(&ref);
  }
  std::sort(refs.begin(), refs.end(),
            [](const auto* a, const auto* b) { return a->position < b->position; });
  std::string result;
  std::size_t done = 0;
  for (const formula::Reference* ref : refs) {
    result.append(formula.substr(done, ref->position - done));
    result.append(renames.at(nameKey(ref->shape)));
    done = ref->position + ref->shapeLength;
  }
  result.append(formula.substr(done));
  return result;
}

}  // namespace dvn::model::detail
