#pragma once

#include <string>
#include <string_view>

#include "host/formula/Token.h"

namespace dvn::formula {

// Splits universal formula text into tokens. Throws FormulaError for a character that starts
// no token, a string or quoted name that never closes, and a unit that does not exist.
class Lexer {
 public:
  explicit Lexer(std::string_view text);

  Token next();
  std::string_view text(const Token& token) const {
    return m_text.substr(token.position, token.length);
  }
  // The contents of a String or QuotedName token, the doubled quotes made single.
  std::string unquoted(const Token& token) const;

 private:
  Token number(std::size_t start);
  void unit(Token& token);
  Token quoted(std::size_t start, TokenKind kind);
  Token symbol(std::size_t start);
  Token make(TokenKind kind, std::size_t start, std::size_t end) const;

  std::string_view m_text;
  std::size_t m_pos = 0;
};

}  // namespace dvn::formula
