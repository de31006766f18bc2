#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/formula/Value.h"

namespace dvn::formula {

enum class NodeKind : std::uint8_t { Number, String, Bool, Ref, Negate, Binary, Call };

enum class BinaryOp : std::uint8_t { Add, Sub, Mul, Div, Pow, Concat, Eq, Ne, Lt, Gt, Le, Ge };

// A cell reference as written, names unquoted. An empty shape means the formula's own shape.
struct Reference {
  std::string shape;
  std::string cell;
  std::uint32_t position = 0;     // offset of the reference in the formula text
  std::uint32_t shapeLength = 0;  // length of the shape part as written, quotes included
};

// One node of the syntax tree.
struct Node {
  NodeKind kind = NodeKind::Number;
  BinaryOp op = BinaryOp::Add;  // Binary
  Unit unit = Unit::None;       // Number
  std::uint32_t position = 0;   // offset of the node's token in the formula text
  std::uint32_t first = 0;      // index of the first node of this node's subtree
  std::uint32_t item = 0;       // String: index in strings; Ref: in refs; Call: function id
  std::uint32_t argBegin = 0;   // Call: index of its first argument in args
  std::uint32_t argCount = 0;   // Call
  double number = 0;            // Number in the unit's internal measure; Bool as 1 or 0
};

// The syntax tree of one formula, in postfix order: every node follows its operands, the root
// is the last node, and a subtree occupies the index range [first, own index]. The flat form
// lets every pass over the tree run as a loop, however deep the formula nests.
struct Ast {
  std::vector<Node> nodes;
  std::vector<std::uint32_t> args;  // the root node of every call argument, call by call
  std::vector<std::string> strings;
  std::vector<Reference> refs;
  bool guarded = false;  // the formula calls GUARD

  bool empty() const { return nodes.empty(); }
};

}  // namespace dvn::formula
