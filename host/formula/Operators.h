#pragma once

#include <cmath>
#include <string>

#include "host/formula/Ast.h"
#include "host/formula/Slot.h"
#include "host/formula/StringPool.h"

namespace dvn::formula {

// The unit of a sum or difference of numbers of units a and b; false when they do not mix.
// A plain number takes the other's unit; date - date is a duration, date ± duration a date.
bool additiveUnit(Unit a, Unit b, bool subtract, Unit& out);

// A number result, or #NUM! when it is not finite.
inline Slot numberResult(double n, Unit u) {
  return std::isfinite(n) ? Slot::num(n, u) : Slot::fail(ErrorKind::Num);
}

// Appends the text form of a value: numbers in their internal measure, TRUE or FALSE.
void appendText(const Slot& value, std::string& out);

// An operator applied to two values; errors flow through, the left one first.
Slot applyBinary(BinaryOp op, const Slot& a, const Slot& b, StringPool& pool);
Slot applyNegate(const Slot& a);

}  // namespace dvn::formula
