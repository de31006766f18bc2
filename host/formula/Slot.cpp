/*
 * Converts a borrowed slot into a Value according to its kind.
 */
#include "host/formula/Slot.h"

namespace dvn::formula {

namespace {
const std::string& textOf(const Slot& slot) {
  // A string slot without a text pointer reads as empty text; the static object keeps the returned
  // reference valid.
  static const std::string empty;
  return slot.text ? *slot.text : empty;
}
}  // namespace

Value toValue(const Slot& slot) {
  switch (slot.kind) {
    case Value::Kind::Number:
      return Value::fromNumber(slot.number, slot.unit);
    case Value::Kind::Bool:
      return Value::fromBool(slot.number != 0);
    case Value::Kind::String:
      return Value::fromString(textOf(slot));
    case Value::Kind::Error:
      return Value::fromError(slot.error);
  }
  return {};
}

}  // namespace dvn::formula
