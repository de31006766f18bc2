#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/api/UnitsTable.h"

namespace dvn::formula {

// The class of a number; the number itself is held in the class's internal unit.
using Unit = api::UnitClass;

enum class ErrorKind : std::uint8_t { None, Div0, Ref, Name, Value, Circ, Num };

// "#DIV/0!", "#REF!", "#NAME?", "#VALUE!", "#CIRC!", "#NUM!".
std::string_view errorText(ErrorKind error);

struct Value {
  enum class Kind : std::uint8_t { Number, Bool, String, Error };

  Kind kind = Kind::Number;
  Unit unit = Unit::None;
  ErrorKind error = ErrorKind::None;
  double number = 0;                        // Number; Bool as 1 or 0
  std::shared_ptr<const std::string> text;  // String only

  static Value fromNumber(double n, Unit u = Unit::None);
  static Value fromBool(bool b);
  static Value fromString(std::string s);
  static Value fromError(ErrorKind e);

  bool isError() const { return kind == Kind::Error; }
  bool isString() const { return kind == Kind::String; }
  const std::string& str() const;  // empty text unless a String
  bool operator==(const Value& other) const;
};

}  // namespace dvn::formula
