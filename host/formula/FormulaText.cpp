/*
 * Writes a computed value back as formula text, choosing the form by the value's kind. Numbers get
 * the suffix of their unit, texts are quoted, and errors are written as their error text.
 */
#include "host/formula/FormulaText.h"

#include "host/formula/Units.h"

namespace dvn::formula {

namespace {

std::string_view suffixOf(Unit unit) {
  switch (unit) {
    case Unit::Length:
      return " in";
    case Unit::Angle:
      return " rad";
    case Unit::Duration:
      return " ed";
    default:
      return "";  // dates and amounts are written as plain numbers
  }
}

}  // namespace

std::string formulaTextOf(const Slot& value) {
  switch (value.kind) {
    case Value::Kind::Number:
      return shortestNumberText(value.number) + std::string(suffixOf(value.unit));
    case Value::Kind::Bool:
      return value.number != 0 ? "TRUE" : "FALSE";
    case Value::Kind::String: {
      std::string out = "\"";
      for (char c : *value.text) {
        out.push_back(c);
        // A quote inside the text is doubled so that it does not close the string: a"b becomes
        // "a""b".
        if (c == '"') out.push_back(c);
      }
      out.push_back('"');
      return out;
    }
    case Value::Kind::Error:
      break;
  }
  return std::string(errorText(value.error));
}

}  // namespace dvn::formula
