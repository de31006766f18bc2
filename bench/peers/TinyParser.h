#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The floor's parser: the stack's formulas as trees over doubles, references bound to addresses
// while parsing. It knows no units (a unit only scales its number) and no error values; text and
// the functions the stack uses only off its resizing path are taken as 0.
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
}  // namespace dvn::bench::tiny
