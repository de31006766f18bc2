#pragma once

#include <memory>
#include <string_view>

#include "host/formula/Ast.h"
#include "host/formula/FormulaError.h"

namespace dvn::formula {

// Parses a formula in universal syntax. Function names are checked against the built-in
// functions; references are left unresolved. Empty or blank text gives an empty tree.
// Throws FormulaError with the offset and the reason for a syntax error, an unknown function,
// a wrong number of arguments, an unknown unit or nesting too deep to evaluate.
std::unique_ptr<Ast> parseFormula(std::string_view universal);

}  // namespace dvn::formula
