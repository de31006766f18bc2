#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bench/formula/StackGraph.h"

// The recalculation floor: every formula compiled once into postfix code over one array of
// doubles, references bound to cell indices, and the order in which a change's dependents are
// recomputed sorted beforehand. A change recomputes every dependent, in that order, with no
// names, units or error values at run time (a unit only scales its number; text and the
// functions off the resizing path are taken as 0).
namespace dvn::bench::flat {

struct Op {
  enum Kind : std::uint8_t {
    Number,
    Ref,
    Negate,
    Add,
    Sub,
    Mul,
    Div,
    Pow,
    Eq,
    Ne,
    Lt,
    Gt,
    Le,
    Ge,
    Min,
    Max,
    Abs,
    Mod,
    Ceiling,
    JumpIfZero,  // pops; jumps to `target` when the value was 0
    Jump,
  };
  Kind kind = Number;
  std::int32_t target = 0;  // Ref: the cell; jumps: the op index
  double number = 0;
};

class Graph {
 public:
  explicit Graph(const std::vector<StackWrite>& writes);

  int cell(std::string_view shape, std::string_view name) const;  // -1 when absent
  double value(int cell) const { return m_values[static_cast<std::size_t>(cell)]; }
  // False when the cell's value rests on text or on a function the floor does not compute.
  bool exact(int cell) const { return m_exact[static_cast<std::size_t>(cell)] != 0; }

  // Turns a computed cell into one holding `value` (its formula dropped), as writing a constant
  // into it does, and sorts the order of its dependents.
  void makeInput(int cell, double value);
  // Sets an input cell and recomputes every cell that depends on it.
  void set(int cell, double value);
  // Computes every cell once, in dependency order.
  void computeAll();
  std::size_t dependents(int cell) const { return m_orders.at(cell).size(); }

 private:
  struct Code {
    std::uint32_t begin = 0, end = 0;  // ops of the cell's formula; empty for an input
  };

  int find(std::string_view shape, std::string_view name);
  double run(const Code& code) const;
  std::vector<int> orderOf(const std::vector<int>& seeds) const;
  std::vector<int> allCells() const;

  std::vector<double> m_values;
  std::vector<Code> m_code;
  std::vector<Op> m_ops;
  std::vector<std::vector<int>> m_dependents;
  std::vector<std::uint8_t> m_exact;
  std::vector<int> m_all;  // every computed cell, in dependency order
  std::unordered_map<int, std::vector<int>> m_orders;
  std::unordered_map<std::string, int> m_index;
};

}  // namespace dvn::bench::flat
