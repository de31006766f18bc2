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
  prepared.code = compile(*ast, indices).code;
  prepared.refs = std::move(ast->refs);
  prepared.guarded = ast->guarded;
  const std::vector<Instruction>& instructions = prepared.code.instructions;
  for (std::uint32_t i = 0; i < instructions.size(); ++i) {
    if (instructions[i].op == OpCode::Ref || instructions[i].right == Operand::Cell) {
      prepared.bound.push_back(i);
    }
  }
  return prepared;
}

Code bindFormula(const PreparedFormula& prepared, std::span<const CellId> cells) {
  Code code = prepared.code;
  for (std::uint32_t i : prepared.bound) {
    Instruction& in = code.instructions[i];
    in.arg = cells[in.arg];
  }
  return code;
}

}  // namespace dvn::formula
