#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/formula/Ast.h"
#include "host/formula/CellId.h"
#include "host/formula/Code.h"
#include "host/formula/FormulaError.h"

namespace dvn::formula {

// Where a formula names another shape: the shape part of a reference in the text.
struct ShapeSpan {
  std::uint32_t position;
  std::uint32_t length;
};

// A formula parsed and compiled once, its references not bound to cells: where the code
// names a cell it holds the index of the reference in `refs`. References that name the same
// cell, in any letter case, are one reference there, in the order they first appear.
struct PreparedFormula {
  std::string text;  // as written
  std::vector<Reference> refs;
  std::vector<std::uint64_t> keys;    // the environment's key of each reference's cell name
  std::vector<ShapeSpan> shapeSpans;  // of every reference that names a shape, in text order
  bool guarded = false;               // the formula calls GUARD
  Code code;
};

// Throws FormulaError as parseFormula does.
PreparedFormula prepareFormula(std::string_view universal);

}  // namespace dvn::formula
