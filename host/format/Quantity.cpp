/*
 * Works out what a literal measures and converts it to the units code it is shown in. The class
 * comes from the literal's own unit, then from unitsIn, and last from unitsOut. Between two
 * classed units the value passes through the internal unit.
 */
#include "Quantity.h"

namespace dvn::format::detail {
namespace {

// The code the literal was given in: its own unit, else unitsIn when that has a class.
std::optional<UnitCode> sourceCode(const Literal& literal, const UnitCode& in) {
  if (literal.unitCode) return findUnitCode(*literal.unitCode);
  if (literal.type == Literal::Type::Number && in.kind != Kind::None) return in;
  return std::nullopt;
}

}  // namespace

std::optional<Quantity> quantityOf(const Literal& literal, int unitsIn, int unitsOut) {
  const auto in = findUnitCode(unitsIn);
  const auto out = findUnitCode(unitsOut);
  if (!in || !out || literal.type == Literal::Type::Text) return std::nullopt;
  Quantity q;
  q.currency = literal.type == Literal::Type::Currency ? literal.text : "";
  const auto source = sourceCode(literal, *in);
  q.kind = source ? source->kind : Kind::None;
  q.internal = source ? literal.number / source->perInternal : literal.number;
  if (out->kind == Kind::None) {
    q.number = literal.number;
    q.displayCode = unitsOut == kDefaultUnits && source ? source->code : kNoUnits;
    return q;
  }
  if (q.kind == Kind::None) {
    q.kind = out->kind;
    // internal held the bare number until now and is recomputed, so that the multiplication below
    // gives back the literal's number: 36 shown in code 65 stays 36.
    q.internal = literal.number / out->perInternal;
  } else if (q.kind != out->kind) {
    return std::nullopt;
  }
  q.number = q.internal * out->perInternal;
  q.displayCode = unitsOut;
  return q;
}

}  // namespace dvn::format::detail
