#include "host/formula/PreparedFormula.h"

#include <numeric>

#include "host/formula/Compiler.h"
#include "host/formula/Parser.h"

namespace dvn::formula {

PreparedFormula prepareFormula(std::string_view universal) {
  const std::unique_ptr<Ast> ast = parseFormula(universal);
  std::vector<CellId> indices(ast->refs.size());
  std::iota(indices.begin(), indices.end(), CellId{0});
  PreparedFormula prepared;
  prepared.text = universal;
  prepared.code = compile(*ast, indices).code;
  prepared.refs = std::move(ast->refs);
  prepared.guarded = ast->guarded;
  return prepared;
}

}  // namespace dvn::formula
