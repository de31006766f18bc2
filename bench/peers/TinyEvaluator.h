#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bench/formula/StackGraph.h"

// The floor the engine is measured against: a plain tree-walking interpreter of the same
// formulas over doubles, with references bound to addresses while parsing. It knows no units
// (a unit only scales its number), no names at run time and no error values; text and the
// functions the stack uses only off its resizing path are taken as 0.
namespace dvn::bench::tiny {

struct Node {
  enum Kind : char {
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
    If,
    Min,
    Max,
    Abs,
    Mod,
    Ceiling,
    Guard
  };
  Kind kind = Number;
  double number = 0;
  const double* ref = nullptr;
  std::vector<std::unique_ptr<Node>> args;
};

using Resolver = std::function<const double*(std::string_view shape, std::string_view cell)>;

std::unique_ptr<Node> parse(std::string_view text, const Resolver& resolve);
double evaluate(const Node& node);

// The stack's cells; a change recomputes the cells that depend on the changed one in an order
// sorted once beforehand, skipping those whose precedents kept their values.
class Graph {
 public:
  explicit Graph(const std::vector<StackWrite>& writes);

  int cell(std::string_view shape, std::string_view name) const;
  double value(std::string_view shape, std::string_view name) const;
  // Sets a cell that no formula computes and recomputes what follows from it.
  void set(int cell, double value);
  std::size_t evaluations() const { return m_evaluations; }

 private:
  struct Cell {
    double value = 0;
    std::unique_ptr<Node> formula;
    std::vector<int> dependents;
    bool dirty = false;
  };

  int find(std::string_view shape, std::string_view name);
  std::vector<int> topologicalOrder(const std::vector<int>& cells) const;
  const std::vector<int>& orderFrom(int source);

  std::deque<Cell> m_cells;
  std::unordered_map<std::string, int> m_index;
  std::unordered_map<int, std::vector<int>> m_orders;
  std::size_t m_evaluations = 0;
};

}  // namespace dvn::bench::tiny
