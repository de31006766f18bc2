#pragma once

#include <span>

#include "host/formula/Ast.h"
#include "host/formula/CellId.h"
#include "host/formula/Code.h"

namespace dvn::formula {

// Compiles a syntax tree whose references ast.refs[i] name cells[i]. IF runs only the branch
// it takes; GUARD leaves its argument; DEPENDSON's arguments become dependencies, not code.
Code compile(const Ast& ast, std::span<const CellId> cells);

}  // namespace dvn::formula
