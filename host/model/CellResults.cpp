/*
 * Turns an evaluated cell value into a number or text for a caller, and a number back into formula
 * text. The numeric paths first reject errors and text, then hand back the stored internal number
 * or convert it to the asked unit. The text path passes strings, booleans and errors on as text
 * and sends numbers down the same conversion, so a unit that does not fit fails there too.
 */
#include "host/model/CellResults.h"

#include <cmath>
#include <optional>

#include "host/formula/Units.h"
#include "host/model/Failure.h"

namespace dvn::model::detail {

using api::ErrorCode;
using formula::Value;

namespace {

// A Bool passes as well as a Number, so TRUE is handed out as its stored number.
void requireNumber(const Value& value, std::string_view cell) {
  if (value.kind == Value::Kind::Error) {
    fail(ErrorCode::Failed,
         std::string(cell) + " evaluates to " + std::string(formula::errorText(value.error)));
  }
  if (value.kind == Value::Kind::String) {
    fail(ErrorCode::BadArgument, std::string(cell) + " holds text, not a number");
  }
}

}  // namespace

double resultInternal(const Value& value, std::string_view cell) {
  requireNumber(value, cell);
  return value.number;
}

double resultIn(const Value& value, int units, std::string_view cell) {
  requireNumber(value, cell);
  std::optional<double> result = formula::fromInternal(value.number, value.unit, units);
  if (!result) {
    fail(ErrorCode::BadArgument,
         std::string(cell) + " cannot be given in units code " + std::to_string(units));
  }
  return *result;
}

std::string resultText(const Value& value, int units, std::string_view cell) {
  switch (value.kind) {
    case Value::Kind::String:
      return value.str();
    case Value::Kind::Bool:
      return value.number != 0 ? "TRUE" : "FALSE";
    case Value::Kind::Error:
      return std::string(formula::errorText(value.error));
    case Value::Kind::Number:
      break;
  }
  std::string text = formula::shortestNumberText(resultIn(value, units, cell));
  std::string_view suffix = formula::unitSuffix(units);
  return suffix.empty() ? text : text + " " + std::string(suffix);
}

// `value` is taken as already given in `units` and is not converted: 12 becomes "12" plus the
// unit's suffix, or bare "12" without one.
std::string formulaFor(double value, int units) {
  if (!std::isfinite(value)) fail(ErrorCode::BadArgument, "the value is not a finite number");
  std::string text = formula::shortestNumberText(value);
  std::string_view suffix = formula::unitSuffix(units);
  return suffix.empty() ? text : text + " " + std::string(suffix);
}

}  // namespace dvn::model::detail
