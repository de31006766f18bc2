#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/formula/Ast.h"
#include "host/formula/CellStore.h"
#include "host/formula/Code.h"

namespace dvn::formula {

// A formula parsed and compiled once, its references not bound to cells: where the code
// names a cell it holds the index of the reference.
struct PreparedFormula {
  std::string text;  // as written
  std::vector<Reference> refs;
  bool guarded = false;  // the formula calls GUARD
  Code code;
};

// Throws FormulaError as parseFormula does.
PreparedFormula prepareFormula(std::string_view universal);

}  // namespace dvn::formula
