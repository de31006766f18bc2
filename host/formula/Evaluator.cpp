#include "host/formula/Evaluator.h"

#include "host/formula/Operators.h"

namespace dvn::formula {

namespace {

// Numbers of one unit keep it through +, - and *; everything else goes through applyBinary.
inline bool sameUnitNumbers(const Slot& a, const Slot& b) {
  return a.kind == Value::Kind::Number && b.kind == Value::Kind::Number && a.unit == b.unit &&
         a.unit != Unit::Date;
}

}  // namespace

Slot Evaluator::run(const Code& code, std::span<const Value> values, Effects& effects) {
  if (code.empty()) return Slot::num(0);
  if (m_stack.size() < code.maxStack) m_stack.resize(code.maxStack);
  m_strings.reset();
  CallContext context{m_strings, effects};
  Slot* const base = m_stack.data();
  Slot* top = base;  // one past the last value
  const Instruction* const begin = code.instructions.data();
  const Instruction* const end = begin + code.instructions.size();
  for (const Instruction* ip = begin; ip < end; ++ip) {
    switch (ip->op) {
      case OpCode::Number:
        *top++ = code.constants[ip->arg];
        break;
      case OpCode::Text:
        *top++ = Slot::string(&code.strings[ip->arg]);
        break;
      case OpCode::Ref:
        *top++ = Slot::of(values[ip->arg]);
        break;
      case OpCode::Negate:
        top[-1] = applyNegate(top[-1]);
        break;
      case OpCode::Add:
      case OpCode::Sub:
      case OpCode::Mul: {
        Slot& a = top[-2];
        const Slot& b = top[-1];
        --top;
        if (sameUnitNumbers(a, b)) {
          const double n = ip->op == OpCode::Add   ? a.number + b.number
                           : ip->op == OpCode::Sub ? a.number - b.number
                                                   : a.number * b.number;
          a = numberResult(n, a.unit);
        } else {
          a = applyBinary(
              static_cast<BinaryOp>(static_cast<int>(ip->op) - static_cast<int>(OpCode::Add)), a, b,
              m_strings);
        }
        break;
      }
      case OpCode::Div:
      case OpCode::Pow:
      case OpCode::Concat:
      case OpCode::Eq:
      case OpCode::Ne:
      case OpCode::Lt:
      case OpCode::Gt:
      case OpCode::Le:
      case OpCode::Ge:
        top[-2] = applyBinary(
            static_cast<BinaryOp>(static_cast<int>(ip->op) - static_cast<int>(OpCode::Add)),
            top[-2], top[-1], m_strings);
        --top;
        break;
      case OpCode::Call: {
        const std::uint32_t count = ip->arg >> 8;
        Slot* args = top - count;
        const Slot result = callFunction(ip->arg & 0xFF, std::span<Slot>(args, count), context);
        top = args;
        *top++ = result;
        break;
      }
      case OpCode::JumpIfFalse: {
        const Slot condition = *--top;
        if (condition.isError() || condition.isString()) {
          *top++ = condition.isError() ? condition : Slot::fail(ErrorKind::Value);
          ip = begin + code.instructions[ip->arg - 1].arg - 1;
        } else if (condition.number == 0) {
          ip = begin + ip->arg - 1;
        }
        break;
      }
      case OpCode::Jump:
        ip = begin + ip->arg - 1;
        break;
    }
  }
  return top[-1];
}

}  // namespace dvn::formula
