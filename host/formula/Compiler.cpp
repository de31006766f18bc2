#include "host/formula/Compiler.h"

#include <algorithm>

#include "host/formula/Functions.h"
#include "host/formula/Operators.h"

namespace dvn::formula {

namespace {

constexpr std::int8_t kNoRole = -1;

static_assert(static_cast<int>(OpCode::Ge) - static_cast<int>(OpCode::Add) ==
                  static_cast<int>(BinaryOp::Ge) - static_cast<int>(BinaryOp::Add),
              "binary operators and their op codes in the same order");

class Compiler {
 public:
  Compiler(const Ast& ast, std::span<const CellId> cells)
      : m_ast(ast), m_cells(cells), m_marks(ast.nodes.size()) {
    m_code.instructions.reserve(ast.nodes.size() + 1);
    m_code.constants.reserve(ast.nodes.size());
    markSpecialArguments();
  }

  Code run() {
    const std::uint32_t n = static_cast<std::uint32_t>(m_ast.nodes.size());
    for (std::uint32_t i = 0; i < n; ++i) {
      if (m_marks[i].skipTo) {
        i = m_marks[i].skipTo - 1;  // a DEPENDSON call: its arguments give no code
        emit(OpCode::Number, constant(Slot::num(0)), 1);
      } else {
        node(i);
      }
      afterArgument(m_marks[i].role);
    }
    return std::move(m_code);
  }

 private:
  // Which argument of an IF each node is, and where each DEPENDSON's arguments begin.
  void markSpecialArguments() {
    for (std::uint32_t i = 0; i < m_ast.nodes.size(); ++i) {
      const Node& node = m_ast.nodes[i];
      if (node.kind != NodeKind::Call) continue;
      const Special special = functionInfo(node.item).special;
      if (special == Special::If) {
        for (std::uint32_t k = 0; k < node.argCount; ++k) {
          m_marks[m_ast.args[node.argBegin + k]].role = static_cast<std::int8_t>(k);
        }
      } else if (special == Special::DependsOn) {
        m_marks[node.first].skipTo = std::max(m_marks[node.first].skipTo, i + 1);
      }
    }
  }

  std::uint32_t constant(const Slot& value) {
    m_code.constants.push_back({value.number, valueTag(value.kind, value.unit, value.error)});
    return static_cast<std::uint32_t>(m_code.constants.size() - 1);
  }

  std::size_t emit(OpCode op, std::uint32_t arg, int stackChange) {
    m_code.instructions.push_back({op, Operand::Stack, arg});
    m_depth += stackChange;
    m_code.maxStack = std::max(m_code.maxStack, static_cast<std::uint32_t>(m_depth));
    return m_code.instructions.size() - 1;
  }

  std::uint32_t here() const { return static_cast<std::uint32_t>(m_code.instructions.size()); }

  void node(std::uint32_t i) {
    const Node& node = m_ast.nodes[i];
    switch (node.kind) {
      case NodeKind::Number:
        emit(OpCode::Number, constant(numberResult(node.number, node.unit)), 1);
        break;
      case NodeKind::Bool:
        emit(OpCode::Number, constant(Slot::boolean(node.number != 0)), 1);
        break;
      case NodeKind::String:
        m_code.strings.push_back(m_ast.strings[node.item]);
        emit(OpCode::Text, static_cast<std::uint32_t>(m_code.strings.size() - 1), 1);
        break;
      case NodeKind::Ref:
        emit(OpCode::Ref, m_cells[node.item], 1);
        break;
      case NodeKind::Negate:
        emit(OpCode::Negate, 0, 0);
        break;
      case NodeKind::Binary:
        emit(static_cast<OpCode>(static_cast<int>(OpCode::Add) + static_cast<int>(node.op)), 0, -1);
        break;
      case NodeKind::Call:
        call(node);
        break;
    }
  }

  // A right operand that is a constant or a reference is folded into the operator; a jump
  // to the operand's instruction then lands on the operator, which does both.
  void binary(const Node& node, const Node& right) {
    const auto op = static_cast<OpCode>(static_cast<int>(OpCode::Add) + static_cast<int>(node.op));
    Instruction& last = m_code.instructions.back();
    const bool leaf = right.kind == NodeKind::Number || right.kind == NodeKind::Bool ||
                      right.kind == NodeKind::Ref;
    if (leaf && (last.op == OpCode::Number || last.op == OpCode::Ref)) {
      last.right = last.op == OpCode::Number ? Operand::Constant : Operand::Cell;
      last.op = op;
      --m_depth;
      return;
    }
    emit(op, 0, -1);
  }

  void call(const Node& node) {
    switch (functionInfo(node.item).special) {
      case Special::Guard:
        break;  // its argument's value is the value
      case Special::If:
        if (node.argCount == 2) emit(OpCode::Number, constant(Slot::boolean(false)), 1);
        m_code.instructions[m_pending.back()].arg = here();
        m_pending.pop_back();
        break;
      case Special::DependsOn:
        break;  // replaced by its 0 in run()
      case Special::None:
        emit(OpCode::Call, callArg(node.item, node.argCount), 1 - static_cast<int>(node.argCount));
        break;
    }
  }

  // IF(c, a, b) runs as: c, JumpIfFalse L1, a, Jump L2, L1: b, L2:. Without b, b is FALSE.
  void afterArgument(std::int8_t role) {
    if (role == 0) {
      m_pending.push_back(emit(OpCode::JumpIfFalse, 0, -1));
    } else if (role == 1) {
      const std::size_t jump = emit(OpCode::Jump, 0, -1);  // the other branch starts afresh
      m_code.instructions[m_pending.back()].arg = here();
      m_pending.back() = jump;
    }
  }

  const Ast& m_ast;
  std::span<const CellId> m_cells;
  struct Mark {
    std::int8_t role = kNoRole;  // which argument of an IF the node is
    std::uint32_t skipTo = 0;    // at a DEPENDSON's first node: the call's index + 1
  };
  std::vector<Mark> m_marks;
  std::vector<std::size_t> m_pending;  // jumps waiting for their target
  Code m_code;
  int m_depth = 0;
};

}  // namespace

Code compile(const Ast& ast, std::span<const CellId> cells) {
  return Compiler(ast, cells).run();
}

}  // namespace dvn::formula
