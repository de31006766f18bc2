/*
 * Evaluates a fixed set of formulas as fast as plain code can, as a yardstick for the engine. The
 * constructor numbers the cells, parses the formulas, compiles each to a stretch of stack code in
 * one shared array and sorts the cells so that precedents come first. After that, computeAll()
 * runs them in that order. To change a cell, makeInput() must first turn it into an input, which
 * stores the order of the cells after it; set() then recomputes just those.
 */
#include "bench/peers/FlatEvaluator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <stdexcept>

#include "bench/peers/TinyParser.h"

namespace dvn::bench::flat {
namespace {

// The cast matters: toupper is undefined for negative values, which a plain char can hold.
std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string key(std::string_view shape, std::string_view name) {
  return upper(shape) + "!" + upper(name);
}

// Whether the floor computes the formula as the engine does: no text and only its functions.
bool computable(std::string_view text) {
  static const std::vector<std::string> known{"IF", "MIN", "MAX", "ABS", "MOD", "CEILING", "GUARD"};
  // A quote means a string value, which a store of doubles cannot hold.
  if (text.find('"') != std::string_view::npos) return false;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!std::isalpha(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) ||
                               text[i] == '_' || text[i] == '.')) {
      ++i;
    }
    // A word counts as a function when "(" follows it directly. "Sheet.1!Height*.5" has none and
    // passes, while "TEXTWIDTH(TheText)" fails on its unknown name.
    if (i < text.size() && text[i] == '(' &&
        std::find(known.begin(), known.end(), upper(text.substr(start, i - start))) ==
            known.end()) {
      return false;
    }
  }
  return true;
}

// Compiles a tree to postfix code: operands first, then the operator. Each emit() leaves exactly
// one value on the stack, and the other cases rely on that.
class Compiler {
 public:
  Compiler(std::vector<Op>& ops, const std::unordered_map<const double*, int>& cells)
      : m_ops(ops), m_cells(cells) {}

  void emit(const tiny::Node& n) {
    using K = tiny::Node;
    switch (n.kind) {
      case K::Number:
        return push(Op::Number, 0, n.number);
      case K::Ref:
        return push(Op::Ref, m_cells.at(n.ref));
      case K::Negate:
        emit(*n.args[0]);
        return push(Op::Negate);
      case K::If:
        return branch(n);
      case K::Min:
      case K::Max:
        // A longer list is folded pair by pair: MAX(a,b,c) becomes a, b, Max, c, Max. A single
        // argument stands as it is.
        emit(*n.args[0]);
        for (std::size_t i = 1; i < n.args.size(); ++i) {
          emit(*n.args[i]);
          push(n.kind == K::Min ? Op::Min : Op::Max);
        }
        return;
      case K::Abs:
        emit(*n.args[0]);
        return push(Op::Abs);
      case K::Ceiling:
        emit(*n.args[0]);
        return push(Op::Ceiling);
      case K::Guard:
        // GUARD passes its argument through; without one it yields 0.
        if (n.args.empty()) return push(Op::Number);
        return emit(*n.args[0]);
      default:
        emit(*n.args[0]);
        emit(*n.args[1]);
        return push(binary(n.kind));
    }
  }

 private:
  static Op::Kind binary(tiny::Node::Kind kind) {
    using K = tiny::Node;
    switch (kind) {
      case K::Add:
        return Op::Add;
      case K::Sub:
        return Op::Sub;
      case K::Mul:
        return Op::Mul;
      case K::Div:
        return Op::Div;
      case K::Pow:
        return Op::Pow;
      case K::Eq:
        return Op::Eq;
      case K::Ne:
        return Op::Ne;
      case K::Lt:
        return Op::Lt;
      case K::Gt:
        return Op::Gt;
      case K::Le:
        return Op::Le;
      case K::Ge:
        return Op::Ge;
      case K::Mod:
        return Op::Mod;
      default:
        throw std::logic_error("flat compiler: not a binary operator");
    }
  }
  void push(Op::Kind kind, std::int32_t target = 0, double number = 0) {
    m_ops.push_back({kind, target, number});
  }
  std::int32_t here() const { return static_cast<std::int32_t>(m_ops.size()); }
  // Jumps are written with an open target and filled in when the place is known. IF(A,2,3) at the
  // start of the array gives 0 Ref, 1 JumpIfZero to 4, 2 Number, 3 Jump to 5, 4 Number. Targets
  // are positions in the shared array, not offsets within the cell's code.
  void branch(const tiny::Node& n) {
    emit(*n.args[0]);
    // A position is kept and not a pointer, since a later push may move the array.
    const std::int32_t test = here();
    push(Op::JumpIfZero);
    emit(*n.args[1]);
    const std::int32_t skip = here();
    push(Op::Jump);
    m_ops[static_cast<std::size_t>(test)].target = here();
    // A missing third argument gives 0, so both ways leave one value.
    if (n.args.size() > 2)
      emit(*n.args[2]);
    else
      push(Op::Number);
    m_ops[static_cast<std::size_t>(skip)].target = here();
  }

  std::vector<Op>& m_ops;
  const std::unordered_map<const double*, int>& m_cells;
};

}  // namespace

Graph::Graph(const std::vector<StackWrite>& writes) {
  // Numbering the written cells first gives them 0 up to written - 1. Cells that are merely named
  // get later numbers during the parse, so the per-formula lists can be sized now.
  for (const StackWrite& w : writes) find(w.shape, w.cell);
  const std::size_t written = m_index.size();
  // The parser keeps the addresses of these slots, and a deque does not move its elements when it
  // grows at the end. A vector would leave the trees and slotCell pointing at freed memory.
  std::deque<double> slots;  // what the parser binds references to, one per cell
  std::unordered_map<const double*, int> slotCell;
  std::vector<std::vector<int>> precedents(written);
  std::vector<std::unique_ptr<tiny::Node>> trees(written);
  std::vector<bool> plain(written, true);
  for (const StackWrite& w : writes) {
    const int owner = find(w.shape, w.cell);
    auto resolve = [&](std::string_view shape, std::string_view name) -> const double* {
      const std::string_view s = shape.empty() ? std::string_view(w.shape) : shape;
      int target = cell(s, name);
      // As in the engine's lookup, "Prop.X.Value" falls back to "Prop.X" when no cell has the full
      // name.
      if (target < 0 && name.ends_with(".Value")) target = cell(s, name.substr(0, name.size() - 6));
      // This must come last, because it creates the cell: done earlier, it would hide the
      // fallback. Such a cell has no code and keeps the value 0.
      if (target < 0) target = find(s, name);
      // Slot i belongs to cell i, so the slots are filled up to the target even if those between
      // have not been named yet.
      while (slots.size() <= static_cast<std::size_t>(target)) {
        slots.emplace_back();
        slotCell.emplace(&slots.back(), static_cast<int>(slots.size() - 1));
      }
      precedents[static_cast<std::size_t>(owner)].push_back(target);
      return &slots[static_cast<std::size_t>(target)];
    };
    trees[static_cast<std::size_t>(owner)] = tiny::parse(w.formula, resolve);
    plain[static_cast<std::size_t>(owner)] = computable(w.formula);
  }
  // Taken after the parse, which may have added cells.
  const std::size_t cells = m_index.size();  // with the cells only named, never written
  precedents.resize(cells);
  plain.resize(cells, true);
  m_values.assign(cells, 0);
  m_code.assign(cells, {});
  m_dependents.assign(cells, {});
  m_exact.assign(cells, 0);  // cells of a cycle and those after them stay inexact
  Compiler compiler(m_ops, slotCell);
  for (std::size_t c = 0; c < written; ++c) {
    std::vector<int>& from = precedents[c];
    std::sort(from.begin(), from.end());
    // Naming a cell twice, as in Width+Width, still makes one edge.
    from.erase(std::unique(from.begin(), from.end()), from.end());
    for (int p : from) m_dependents[static_cast<std::size_t>(p)].push_back(static_cast<int>(c));
    m_code[c].begin = static_cast<std::uint32_t>(m_ops.size());
    compiler.emit(*trees[c]);
    m_code[c].end = static_cast<std::uint32_t>(m_ops.size());
  }
  m_all = orderOf(allCells());
  // Going in evaluation order means a cell's precedents are already settled. One inexact precedent
  // makes the cell inexact too.
  for (int c : m_all) {
    bool exact = plain[static_cast<std::size_t>(c)];
    for (int p : precedents[static_cast<std::size_t>(c)])
      exact = exact && m_exact[static_cast<std::size_t>(p)];
    m_exact[static_cast<std::size_t>(c)] = exact;
  }
  computeAll();
}

// Gives the cell's number and adds the cell if it is new. For a known key emplace changes nothing
// and returns the old entry.
int Graph::find(std::string_view shape, std::string_view name) {
  const auto [it, added] = m_index.emplace(key(shape, name), static_cast<int>(m_index.size()));
  return it->second;
}

// Unlike find(), this adds nothing and gives -1 for an unknown name.
int Graph::cell(std::string_view shape, std::string_view name) const {
  const auto found = m_index.find(key(shape, name));
  return found == m_index.end() ? -1 : found->second;
}

double Graph::run(const Code& code) const {
  // The 64 places limit how many operands a formula may have waiting at once.
  double stack[64];
  int top = -1;
  const Op* const ops = m_ops.data();
  const double* const values = m_values.data();
  for (std::uint32_t i = code.begin; i < code.end; ++i) {
    const Op& op = ops[i];
    switch (op.kind) {
      case Op::Number:
        stack[++top] = op.number;
        break;
      case Op::Ref:
        stack[++top] = values[op.target];
        break;
      case Op::Negate:
        stack[top] = -stack[top];
        break;
      case Op::Add:
        --top;
        stack[top] += stack[top + 1];
        break;
      case Op::Sub:
        --top;
        stack[top] -= stack[top + 1];
        break;
      case Op::Mul:
        --top;
        stack[top] *= stack[top + 1];
        break;
      case Op::Div:
        --top;
        stack[top] /= stack[top + 1];
        break;
      case Op::Pow:
        --top;
        stack[top] = std::pow(stack[top], stack[top + 1]);
        break;
      case Op::Eq:
        --top;
        // Comparisons leave 1 or 0, which JumpIfZero then tests.
        stack[top] = stack[top] == stack[top + 1];
        break;
      case Op::Ne:
        --top;
        stack[top] = stack[top] != stack[top + 1];
        break;
      case Op::Lt:
        --top;
        stack[top] = stack[top] < stack[top + 1];
        break;
      case Op::Gt:
        --top;
        stack[top] = stack[top] > stack[top + 1];
        break;
      case Op::Le:
        --top;
        stack[top] = stack[top] <= stack[top + 1];
        break;
      case Op::Ge:
        --top;
        stack[top] = stack[top] >= stack[top + 1];
        break;
      case Op::Min:
        --top;
        stack[top] = std::min(stack[top], stack[top + 1]);
        break;
      case Op::Max:
        --top;
        stack[top] = std::max(stack[top], stack[top + 1]);
        break;
      case Op::Abs:
        stack[top] = std::fabs(stack[top]);
        break;
      case Op::Ceiling:
        stack[top] = std::ceil(stack[top]);
        break;
      case Op::Mod: {
        --top;
        const double m = stack[top + 1];
        const double r = std::fmod(stack[top], m);
        // The result takes the sign of the divisor, where fmod takes that of the dividend:
        // MOD(-1,3) has fmod -1 and becomes 2, and MOD(5,-3) has fmod 2 and becomes -1.
        stack[top] = r != 0 && (r < 0) != (m < 0) ? r + m : r;
        break;
      }
      case Op::JumpIfZero:
        // One less than the target, because the loop's ++i follows. The test value is popped
        // whether or not the jump is taken.
        if (stack[top--] == 0) i = static_cast<std::uint32_t>(op.target) - 1;
        break;
      case Op::Jump:
        i = static_cast<std::uint32_t>(op.target) - 1;
        break;
    }
  }
  return top < 0 ? 0 : stack[top];
}

// Kahn's algorithm over the given cells and every cell that depends on them.
std::vector<int> Graph::orderOf(const std::vector<int>& seeds) const {
  std::vector<int> reached = seeds;
  std::vector<char> seen(m_values.size());
  for (int s : seeds) seen[static_cast<std::size_t>(s)] = 1;
  // The list grows while it is walked, so it is read by index; iterators would not survive the
  // push_back.
  for (std::size_t i = 0; i < reached.size(); ++i) {
    for (int d : m_dependents[static_cast<std::size_t>(reached[i])]) {
      if (!seen[static_cast<std::size_t>(d)]) {
        seen[static_cast<std::size_t>(d)] = 1;
        reached.push_back(d);
      }
    }
  }
  std::vector<int> pending(m_values.size());
  // Counts edges from reached cells alone. Precedents outside the set keep their values and must
  // not hold a cell back.
  for (int c : reached) {
    for (int d : m_dependents[static_cast<std::size_t>(c)]) ++pending[static_cast<std::size_t>(d)];
  }
  std::vector<int> ready;
  for (int c : reached) {
    if (pending[static_cast<std::size_t>(c)] == 0) ready.push_back(c);
  }
  std::vector<int> order;
  while (!ready.empty()) {
    // Taking from the back is enough: any ready cell may go next.
    const int c = ready.back();
    ready.pop_back();
    order.push_back(c);
    for (int d : m_dependents[static_cast<std::size_t>(c)]) {
      if (--pending[static_cast<std::size_t>(d)] == 0) ready.push_back(d);
    }
  }
  // Cells on a cycle, and those behind one, do not reach a count of 0 and are missing from the
  // result.
  return order;
}

void Graph::makeInput(int cell, double value) {
  const auto c = static_cast<std::size_t>(cell);
  // The cell stops depending on its old precedents, so a change to them no longer reaches it.
  for (std::vector<int>& dependents : m_dependents) std::erase(dependents, cell);
  // Empty code is what makes computeAll() leave the value alone.
  m_code[c] = {};
  m_exact[c] = 1;
  m_values[c] = value;
  // Adds the entry first, so that the loop below fills it with the others.
  m_orders[cell] = {};
  for (auto& [source, order] : m_orders) {  // the edges changed: every input's order again
    order = orderOf({source});
    // set() writes the input itself, so its order holds just the cells after it.
    std::erase(order, source);
  }
  m_all = orderOf(allCells());
  computeAll();
}

std::vector<int> Graph::allCells() const {
  std::vector<int> all(m_values.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
  return all;
}

void Graph::set(int cell, double value) {
  m_values[static_cast<std::size_t>(cell)] = value;
  // Throws if makeInput() was not called for this cell. Cells without code have no incoming edges,
  // so they cannot appear in this order and need no test here.
  for (int c : m_orders.at(cell))
    m_values[static_cast<std::size_t>(c)] = run(m_code[static_cast<std::size_t>(c)]);
}

void Graph::computeAll() {
  for (int c : m_all) {
    const Code& code = m_code[static_cast<std::size_t>(c)];
    // Inputs and cells without a formula have no code; running them would overwrite their value
    // with 0.
    if (code.begin != code.end) m_values[static_cast<std::size_t>(c)] = run(code);
  }
}

}  // namespace dvn::bench::flat
