#pragma once

#include <string>

#include "host/formula/Value.h"

namespace dvn::formula {

// A value while a formula runs: like Value, but its text is borrowed from the cell, the code
// or the evaluation's string pool, so that moving it around allocates nothing.
struct Slot {
  double number = 0;
  const std::string* text = nullptr;  // String
  Value::Kind kind = Value::Kind::Number;
  Unit unit = Unit::None;
  ErrorKind error = ErrorKind::None;

  static Slot num(double n, Unit u = Unit::None) {
    Slot s;
    s.number = n;
    s.unit = u;
    return s;
  }
  static Slot boolean(bool b) {
    Slot s;
    s.kind = Value::Kind::Bool;
    s.number = b ? 1 : 0;
    return s;
  }
  static Slot string(const std::string* t) {
    Slot s;
    s.kind = Value::Kind::String;
    s.text = t;
    return s;
  }
  static Slot fail(ErrorKind e) {
    Slot s;
    s.kind = Value::Kind::Error;
    s.error = e;
    return s;
  }
  bool isError() const { return kind == Value::Kind::Error; }
  bool isNumeric() const { return kind == Value::Kind::Number || kind == Value::Kind::Bool; }
  bool isString() const { return kind == Value::Kind::String; }
};

// The Value a slot stands for, its text copied.
Value toValue(const Slot& slot);

}  // namespace dvn::formula
