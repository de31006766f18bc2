#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/formula/CellValues.h"

namespace dvn::formula {

enum class OpCode : std::uint8_t {
  Number,  // push constants[arg]
  Text,    // push strings[arg]
  Ref,     // push the value of the cell the formula's reference arg names
  Negate,
  Add,
  Sub,
  Mul,
  Div,
  Pow,
  Concat,
  Eq,
  Ne,
  Lt,
  Gt,
  Le,
  Ge,
  Call,         // function (arg & 0xFF) on the top (arg >> 8) values
  JumpIfFalse,  // pop; false: go to arg; an error: push it and take the jump just before arg
  Jump,         // go to arg
};

// Where the right operand of a binary operator comes from: the stack, or, saving a push,
// constants[arg] or the value of the cell reference arg names.
enum class Operand : std::uint8_t { Stack, Constant, Cell };

struct Instruction {
  OpCode op;
  Operand right = Operand::Stack;
  std::uint32_t arg = 0;
};

inline std::uint32_t callArg(std::uint32_t function, std::uint32_t count) {
  return count << 8 | function;
}

// A number or boolean of the formula, its tag made beforehand (see CellValues.h).
struct Constant {
  double number;
  std::uint32_t tag;
};

// A formula compiled for the evaluator. Its references are indices, bound to cells per cell
// that holds the formula, so that every cell written the same way shares one code.
struct Code {
  std::vector<Instruction> instructions;
  std::vector<Constant> constants;
  std::vector<std::string> strings;
  std::uint32_t maxStack = 0;

  bool empty() const { return instructions.empty(); }
};

}  // namespace dvn::formula
