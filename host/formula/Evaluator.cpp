/*
 * Runs compiled formulas on a small stack machine and stores the result in the cell when it
 * differs. The stack is three parallel arrays of numbers, tags and text pointers, so common
 * arithmetic touches just a number and a tag, while other cases are gathered into a Slot and
 * passed to the general operators and functions. update() is the step that writes cell values;
 * run() leaves its result on the stack and returns its index, to be read before the next run
 * overwrites it.
 */
#include "host/formula/Evaluator.h"

#include <algorithm>

#include "host/formula/Operators.h"
#include "host/formula/Tolerance.h"

namespace dvn::formula {

namespace {

constexpr std::uint32_t tag(Value::Kind kind, Unit unit = Unit::None,
                            ErrorKind error = ErrorKind::None) {
  return valueTag(kind, unit, error);
}

constexpr std::uint32_t kBool = tag(Value::Kind::Bool);
constexpr std::uint32_t kDate = tag(Value::Kind::Number, Unit::Date);

inline bool isNumber(std::uint32_t t) {
  return kindOf(t) == Value::Kind::Number;
}
// Accepts the kinds numbered 0 and 1 when the error bits are clear. The unit bits are ignored, so
// a value passes whatever its unit.
inline bool isNumeric(std::uint32_t t) {
  return (t & 0xFF) <= 1 && (t >> 16) == 0;
}

bool compareNumbers(OpCode op, double a, double b) {
  // Tolerance is settled first, so two nearly equal numbers are Eq, Le and Ge but neither Lt nor
  // Gt.
  const bool equal = nearlyEqual(a, b);
  switch (op) {
    case OpCode::Eq:
      return equal;
    case OpCode::Ne:
      return !equal;
    case OpCode::Lt:
      return !equal && a < b;
    case OpCode::Gt:
      return !equal && a > b;
    case OpCode::Le:
      return equal || a < b;
    default:
      return equal || a > b;
  }
}

BinaryOp binaryOf(OpCode op) {
  // Valid from Add to Ge, and relies on both enumerations listing the operators in the same order.
  return static_cast<BinaryOp>(static_cast<int>(op) - static_cast<int>(OpCode::Add));
}

}  // namespace

void Evaluator::grow(std::size_t size) {
  m_numbers.resize(size);
  m_tags.resize(size);
  m_texts.resize(size);
  m_capacity = size;
}

Slot Evaluator::slotAt(std::size_t i) const {
  Slot s;
  const std::uint32_t t = m_tags[i];
  s.number = m_numbers[i];
  s.kind = kindOf(t);
  s.unit = unitOf(t);
  s.error = errorOf(t);
  // Pushing a number leaves m_texts alone, so the entry may be stale; it is read only when the tag
  // says text.
  s.text = s.kind == Value::Kind::String ? m_texts[i] : nullptr;
  return s;
}

void Evaluator::put(std::size_t i, const Slot& s) {
  m_numbers[i] = s.number;
  m_tags[i] = tag(s.kind, s.unit, s.error);
  m_texts[i] = s.text;
}

// A binary operator on the top of the stack and its right operand, into the top. Numbers take
// the short ways.
[[gnu::always_inline]] inline void Evaluator::binary(const Instruction& in, std::size_t& top,
                                                     const Code& code, const CellId* cells,
                                                     const CellValues& values) {
  std::size_t i = top - 1;
  double b = 0;
  std::uint32_t tb = 0;
  const std::string* textB = nullptr;
  switch (in.right) {
    case Operand::Stack:
      // With three values on the stack, top becomes 2: the right operand is read from slot 2 and
      // the left one, in slot 1, receives the result.
      i = --top - 1;
      b = m_numbers[top];
      tb = m_tags[top];
      textB = m_texts[top];
      break;
    case Operand::Constant: {
      const Constant& c = code.constants[in.arg];
      b = c.number;
      tb = c.tag;
      break;
    }
    case Operand::Cell: {
      const CellId cell = cells[in.arg];
      b = values.number(cell);
      tb = values.tag(cell);
      if (kindOf(tb) == Value::Kind::String) textB = values[cell].text.get();
      break;
    }
  }
  const std::uint32_t ta = m_tags[i];
  const double a = m_numbers[i];
  const OpCode op = in.op;
  // Equal tags mean the result keeps the tag already in the slot, so the number alone is written.
  // Dates and results that are not finite go on to applyBinary().
  if (op <= OpCode::Mul && ta == tb && isNumber(ta) && ta != kDate) {
    const double r = op == OpCode::Add ? a + b : op == OpCode::Sub ? a - b : a * b;
    if (std::isfinite(r)) {
      m_numbers[i] = r;
      return;
    }
  } else if (op == OpCode::Div && isNumber(ta) && isNumber(tb) && b != 0) {
    const double r = a / b;
    if (std::isfinite(r)) {
      m_numbers[i] = r;
      // Equal units cancel and otherwise the left tag stays: 6 over 2 in the same unit is a plain
      // 3, while 6 with a unit over a plain 2 is 3 in that unit.
      m_tags[i] = unitOf(ta) == unitOf(tb) ? tag(Value::Kind::Number) : ta;
      return;
    }
  } else if (op >= OpCode::Eq && isNumeric(ta) && isNumeric(tb)) {
    m_numbers[i] = compareNumbers(op, a, b) ? 1 : 0;
    m_tags[i] = kBool;
    return;
  }
  Slot right;
  right.number = b;
  right.kind = kindOf(tb);
  right.unit = unitOf(tb);
  right.error = errorOf(tb);
  right.text = right.kind == Value::Kind::String ? textB : nullptr;
  put(i, applyBinary(binaryOf(op), slotAt(i), right, m_strings));
}

void Evaluator::call(std::uint32_t arg, std::size_t first, CallContext& context) {
  const std::uint32_t count = arg >> 8;
  m_args.resize(count);
  for (std::uint32_t k = 0; k < count; ++k) m_args[k] = slotAt(first + k);
  // The result takes the first argument's slot; a call without arguments writes the next free one,
  // which maxStack must have counted.
  put(first, callFunction(arg & 0xFF, m_args, context));
}

std::size_t Evaluator::run(const Code& code, const CellId* cells, const CellValues& values,
                           Effects& effects) {
  // Pushes in the loop are not checked against the capacity, so maxStack has to cover the deepest
  // point. At least one slot is needed even for empty code, whose result is 0.
  if (m_capacity < code.maxStack || m_capacity == 0) grow(std::max<std::size_t>(code.maxStack, 1));
  if (code.empty()) {
    put(0, Slot::num(0));
    return 0;
  }
  m_strings.reset();
  CallContext context{m_strings, effects};
  std::size_t top = 0;  // number of values on the stack
  const Instruction* const begin = code.instructions.data();
  const Instruction* const end = begin + code.instructions.size();
  for (const Instruction* ip = begin; ip < end; ++ip) {
    switch (ip->op) {
      case OpCode::Number:
        m_numbers[top] = code.constants[ip->arg].number;
        m_tags[top++] = code.constants[ip->arg].tag;
        break;
      case OpCode::Text:
        m_numbers[top] = 0;
        m_tags[top] = tag(Value::Kind::String);
        m_texts[top++] = &code.strings[ip->arg];
        break;
      case OpCode::Ref: {
        const CellId cell = cells[ip->arg];
        const std::uint32_t t = values.tag(cell);
        m_numbers[top] = values.number(cell);
        m_tags[top] = t;
        m_texts[top++] = kindOf(t) == Value::Kind::String ? values[cell].text.get() : nullptr;
        break;
      }
      case OpCode::Negate:
        if (isNumber(m_tags[top - 1])) {
          m_numbers[top - 1] = -m_numbers[top - 1];
        } else {
          put(top - 1, applyNegate(slotAt(top - 1)));
        }
        break;
      case OpCode::Call: {
        const std::uint32_t count = ip->arg >> 8;
        call(ip->arg, top - count, context);
        top = top - count + 1;
        break;
      }
      case OpCode::JumpIfFalse: {
        const std::uint32_t t = m_tags[--top];
        if (!isNumeric(t)) {
          if (kindOf(t) != Value::Kind::Error) put(top, Slot::fail(ErrorKind::Value));
          ++top;
          // A condition that is an error, or text turned into #VALUE!, becomes the result of the
          // whole IF. The Jump closing the first branch sits just before arg, so its target is the
          // end: with JumpIfFalse at 1 and arg 4, the Jump at 3 leads to 5. The final - 1 offsets
          // the loop's ++ip.
          ip = begin + code.instructions[ip->arg - 1].arg - 1;
        } else if (m_numbers[top] == 0) {
          ip = begin + ip->arg - 1;
        }
        break;
      }
      case OpCode::Jump:
        ip = begin + ip->arg - 1;
        break;
      default:
        binary(*ip, top, code, cells, values);
        break;
    }
  }
  return top - 1;
}

bool Evaluator::update(const Code& code, const CellId* cells, CellValues& values, std::size_t cell,
                       Effects& effects) {
  const Instruction& first = code.instructions.empty() ? Instruction{} : code.instructions[0];
  if (code.instructions.size() == 1 && first.op == OpCode::Ref) {
    const CellId source = cells[first.arg];
    // A lone reference skips the stack and copies the whole Value, text included.
    if (values[source] == values[cell]) return false;  // a cell that copies another
    values.set(cell, values[source]);
    return true;
  }
  const std::size_t i = run(code, cells, values, effects);
  const std::uint32_t t = m_tags[i];
  if (kindOf(t) == Value::Kind::String) {
    const std::string& text = *m_texts[i];
    if (values[cell].isString() && values[cell].str() == text) return false;
    values.set(cell, Value::fromString(text));
    return true;
  }
  const double number = m_numbers[i];
  // Compared exactly, without tolerance, so small changes still count; a new unit, kind or error
  // counts too, even if the number is the same.
  if (values.tag(cell) == t && values.number(cell) == number) return false;
  values.set(cell, number, t);
  return true;
}

}  // namespace dvn::formula
