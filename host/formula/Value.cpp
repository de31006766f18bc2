/*
 * Builds formula values, each tagged with a kind, and compares them. The factories set just the
 * fields their kind uses and leave the rest at their defaults; str() and operator== choose what to
 * read by that kind.
 */
#include "host/formula/Value.h"

namespace dvn::formula {

std::string_view errorText(ErrorKind error) {
  switch (error) {
    case ErrorKind::None:
      return "";
    case ErrorKind::Div0:
      return "#DIV/0!";
    case ErrorKind::Ref:
      return "#REF!";
    case ErrorKind::Name:
      return "#NAME?";
    case ErrorKind::Value:
      return "#VALUE!";
    case ErrorKind::Circ:
      return "#CIRC!";
    case ErrorKind::Num:
      return "#NUM!";
  }
  return "";
}

Value Value::fromNumber(double n, Unit u) {
  Value v;
  v.number = n;
  v.unit = u;
  return v;
}

Value Value::fromBool(bool b) {
  Value v;
  v.kind = Kind::Bool;
  v.number = b ? 1 : 0;
  return v;
}

Value Value::fromString(std::string s) {
  static const auto empty = std::make_shared<const std::string>();  // shapes without text
  Value v;
  v.kind = Kind::String;
  // Empty strings share one allocation; the text is const, so copies of a Value can share it too.
  v.text = s.empty() ? empty : std::make_shared<const std::string>(std::move(s));
  return v;
}

Value Value::fromError(ErrorKind e) {
  Value v;
  v.kind = Kind::Error;
  v.error = e;
  return v;
}

const std::string& Value::str() const {
  static const std::string empty;
  // A String whose text pointer is null also reads as empty.
  return kind == Kind::String && text ? *text : empty;
}

bool Value::operator==(const Value& other) const {
  // No conversion between kinds: true is stored as 1 but differs from the number 1.
  if (kind != other.kind) return false;
  switch (kind) {
    case Kind::Number:
      // Exact comparison, so NaN never equals itself.
      return unit == other.unit && number == other.number;
    case Kind::Bool:
      return number == other.number;
    case Kind::String:
      return str() == other.str();
    case Kind::Error:
      return error == other.error;
  }
  return false;
}

}  // namespace dvn::formula
