/*
 * Evaluates one operator on two already computed slots and yields a slot. applyBinary returns an
 * error operand before anything else, so the concatenating, comparing and arithmetic helpers it
 * picks from see only text, numbers and booleans. Failures travel as error slots, and arithmetic
 * results pass through numberResult so that an overflow does too.
 */
#include "host/formula/Operators.h"

#include <cmath>

#include "host/Limits.h"
#include "host/formula/Ascii.h"
#include "host/formula/Tolerance.h"
#include "host/formula/Units.h"

namespace dvn::formula {

namespace {

// -1, 0 or 1; letter case ignored.
int compareText(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Bytes compare unsigned, so non-ASCII bytes sort after ASCII whether or not char is signed.
    const unsigned char x = static_cast<unsigned char>(lowerAscii(a[i]));
    const unsigned char y = static_cast<unsigned char>(lowerAscii(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // When one text starts the other, the shorter sorts first: "ab" < "abc".
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int compareNumbers(double a, double b) {
  // Tolerance comes first, so values a rounding error apart are neither less nor greater, yet
  // satisfy <= and >=.
  if (nearlyEqual(a, b)) return 0;
  return a < b ? -1 : 1;
}

// Units play no part, and a boolean compares as 1 or 0, so TRUE = 1 holds.
Slot compare(BinaryOp op, const Slot& a, const Slot& b) {
  int order = 0;
  if (a.isNumeric() && b.isNumeric()) {
    order = compareNumbers(a.number, b.number);
  } else if (a.isString() && b.isString()) {
    order = compareText(*a.text, *b.text);
  } else if (op == BinaryOp::Eq || op == BinaryOp::Ne) {
    return Slot::boolean(op == BinaryOp::Ne);  // text never equals a number
  } else {
    return Slot::fail(ErrorKind::Value);
  }
  switch (op) {
    case BinaryOp::Eq:
      return Slot::boolean(order == 0);
    case BinaryOp::Ne:
      return Slot::boolean(order != 0);
    case BinaryOp::Lt:
      return Slot::boolean(order < 0);
    case BinaryOp::Gt:
      return Slot::boolean(order > 0);
    case BinaryOp::Le:
      return Slot::boolean(order <= 0);
    default:
      return Slot::boolean(order >= 0);
  }
}

Slot arithmetic(BinaryOp op, const Slot& a, const Slot& b) {
  if (!a.isNumeric() || !b.isNumeric()) return Slot::fail(ErrorKind::Value);
  const double x = a.number;
  const double y = b.number;
  Unit unit = Unit::None;
  switch (op) {
    case BinaryOp::Add:
    case BinaryOp::Sub:
      if (!additiveUnit(a.unit, b.unit, op == BinaryOp::Sub, unit)) {
        return Slot::fail(ErrorKind::Value);
      }
      return numberResult(op == BinaryOp::Add ? x + y : x - y, unit);
    case BinaryOp::Mul:
      // The left unit wins when both sides have one.
      return numberResult(x * y, a.unit != Unit::None ? a.unit : b.unit);
    case BinaryOp::Div:
      // Tested before dividing, so 0 / 0 reports Div0 rather than the Num that numberResult gives
      // for NaN.
      if (y == 0) return Slot::fail(ErrorKind::Div0);
      // length / length is a plain ratio; a plain number divided by a length stays plain
      return numberResult(x / y, a.unit == b.unit ? Unit::None : a.unit);
    default:
      // The base keeps its unit and the exponent's is dropped; a negative base with a fractional
      // exponent gives NaN, hence Num.
      return numberResult(std::pow(x, y), a.unit);
  }
}

// A chain of `&` appends to the text the step before made, so each piece is copied once.
Slot concatenate(const Slot& a, const Slot& b, StringPool& pool) {
  // For x & "b" & "c" the first step makes a new text and the second only adds "c" to it.
  // Extending changes the string that `a` points to, so `a` must not be read as the shorter text
  // afterwards.
  const bool extend = a.isString() && pool.isLast(a.text);
  std::string& text = extend ? pool.last() : pool.make();
  if (!extend) appendText(a, text);
  appendText(b, text);
  if (text.size() > limits::kTextLength) return Slot::fail(ErrorKind::Value);
  return Slot::string(&text);
}

}  // namespace

bool additiveUnit(Unit a, Unit b, bool subtract, Unit& out) {
  if (a == b) {
    out = subtract && a == Unit::Date ? Unit::Duration : a;
    return true;
  }
  if (a == Unit::None || b == Unit::None) {
    out = a == Unit::None ? b : a;
    return true;
  }
  if (a == Unit::Date && b == Unit::Duration) {
    out = Unit::Date;
    return true;
  }
  // Only the sum works this way round; duration - date falls through to false and leaves `out`
  // untouched.
  if (a == Unit::Duration && b == Unit::Date && !subtract) {
    out = Unit::Date;
    return true;
  }
  return false;
}

void appendText(const Slot& value, std::string& out) {
  switch (value.kind) {
    case Value::Kind::String:
      out += *value.text;
      break;
    case Value::Kind::Bool:
      out += value.number != 0 ? "TRUE" : "FALSE";
      break;
    case Value::Kind::Number:
      out += shortestNumberText(value.number);
      break;
    case Value::Kind::Error:
      out += errorText(value.error);
      break;
  }
}

Slot applyBinary(BinaryOp op, const Slot& a, const Slot& b, StringPool& pool) {
  if (a.isError()) return a;
  if (b.isError()) return b;
  switch (op) {
    case BinaryOp::Concat:
      return concatenate(a, b, pool);
    case BinaryOp::Eq:
    case BinaryOp::Ne:
    case BinaryOp::Lt:
    case BinaryOp::Gt:
    case BinaryOp::Le:
    case BinaryOp::Ge:
      return compare(op, a, b);
    default:
      return arithmetic(op, a, b);
  }
}

Slot applyNegate(const Slot& a) {
  if (a.isError()) return a;
  if (!a.isNumeric()) return Slot::fail(ErrorKind::Value);
  // A boolean turns into a number here: -TRUE is -1.
  return Slot::num(-a.number, a.unit);
}

}  // namespace dvn::formula
