#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "host/formula/Ast.h"
#include "host/formula/CellStore.h"
#include "host/formula/Code.h"

namespace dvn::formula {

// A formula parsed and compiled once, its references not yet bound to cells: where the code
// names a cell it holds the index of the reference, so that binding is a copy and a patch.
struct PreparedFormula {
  std::vector<Reference> refs;
  bool guarded = false;  // the formula calls GUARD
  Code code;
  std::vector<std::uint32_t> bound;  // the instructions whose arg is a reference's index
};

// Throws FormulaError as parseFormula does.
PreparedFormula prepareFormula(std::string_view universal);

// The code with reference i bound to cells[i].
Code bindFormula(const PreparedFormula& prepared, std::span<const CellId> cells);

}  // namespace dvn::formula
