#pragma once

#include <cstdint>

#include "host/formula/Value.h"

namespace dvn::formula {

enum class TokenKind : std::uint8_t {
  End,
  Number,      // with its unit, when one follows
  String,      // "text", the quote doubled inside
  Name,        // a function, cell or shape name
  QuotedName,  // 'a shape name', the quote doubled inside
  LParen,
  RParen,
  Comma,
  Bang,
  Plus,
  Minus,
  Star,
  Slash,
  Caret,
  Amp,
  Eq,
  Ne,
  Lt,
  Gt,
  Le,
  Ge,
};

struct Token {
  TokenKind kind = TokenKind::End;
  Unit unit = Unit::None;
  std::uint32_t position = 0;
  std::uint32_t length = 0;
  double number = 0;  // Number, in the unit's internal measure
};

}  // namespace dvn::formula
