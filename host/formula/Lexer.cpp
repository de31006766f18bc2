/*
 * Reads formula text one token at a time. next skips blanks and chooses a reader by the first
 * character, and that reader moves the position past its token. Tokens carry offsets instead of
 * text, so the text must outlive the lexer and any use of its tokens. Once the text is used up,
 * each further call returns an empty End token.
 */
#include "host/formula/Lexer.h"

#include <charconv>
#include <limits>

#include "host/formula/Ascii.h"
#include "host/formula/FormulaError.h"
#include "host/formula/Units.h"

namespace dvn::formula {

namespace {

std::string describe(char c) {
  if (static_cast<unsigned char>(c) < 0x20) return "a control character";
  return std::string("'") + c + "'";
}

// The value of a number's text; beyond the range of a double it is infinite or zero.
double readNumber(std::string_view digits) {
  double value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  (void)end;
  // from_chars leaves the value untouched when it is out of range, so the exponent's sign decides:
  // "1e-999" becomes 0 and "1e999" infinity.
  if (error == std::errc::result_out_of_range) {
    const std::size_t e = digits.find_first_of("eE");
    const bool tiny = e != std::string_view::npos && e + 1 < digits.size() && digits[e + 1] == '-';
    return tiny ? 0 : std::numeric_limits<double>::infinity();
  }
  return value;
}

}  // namespace

Lexer::Lexer(std::string_view text) : m_text(text) {}

Token Lexer::make(TokenKind kind, std::size_t start, std::size_t end) const {
  Token token;
  token.kind = kind;
  token.position = static_cast<std::uint32_t>(start);
  token.length = static_cast<std::uint32_t>(end - start);
  return token;
}

Token Lexer::next() {
  while (m_pos < m_text.size() && isBlank(m_text[m_pos])) ++m_pos;
  if (m_pos >= m_text.size()) return make(TokenKind::End, m_text.size(), m_text.size());
  const std::size_t start = m_pos;
  const char c = m_text[start];
  // A point starts a number only with a digit after it; a lone "." goes on to symbol, which
  // refuses it.
  if (isDigit(c) || (c == '.' && start + 1 < m_text.size() && isDigit(m_text[start + 1])))
    return number(start);
  if (c == '"') return quoted(start, TokenKind::String);
  if (c == '\'') return quoted(start, TokenKind::QuotedName);
  if (isNameStart(c)) {
    while (m_pos < m_text.size() && isNamePart(m_text[m_pos])) ++m_pos;
    return make(TokenKind::Name, start, m_pos);
  }
  return symbol(start);
}

Token Lexer::number(std::size_t start) {
  auto digits = [this] {
    while (m_pos < m_text.size() && isDigit(m_text[m_pos])) ++m_pos;
  };
  digits();
  if (m_pos < m_text.size() && m_text[m_pos] == '.') {
    ++m_pos;
    digits();
  }
  // The exponent is taken only when a digit follows, perhaps after a sign. In "2ed" the number is
  // 2 and "ed" is left for unit to read.
  if (m_pos + 1 < m_text.size() && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
    std::size_t e = m_pos + 1;
    if (e + 1 < m_text.size() && (m_text[e] == '+' || m_text[e] == '-')) ++e;
    if (isDigit(m_text[e])) {
      m_pos = e;
      digits();
    }
  }
  // The token ends at the digits for now; unit lengthens it when a unit follows.
  Token token = make(TokenKind::Number, start, m_pos);
  token.number = readNumber(m_text.substr(start, m_pos - start));
  unit(token);
  return token;
}

// A unit follows a number directly or after blanks: "0.25 in", ".25in", "1\"".
void Lexer::unit(Token& token) {
  std::size_t i = m_pos;
  // The inch mark counts only directly after the digits. After a blank, a quote is left to start a
  // text token.
  if (i < m_text.size() && m_text[i] == '"') {
    token.unit = Unit::Length;
    m_pos = i + 1;
    token.length = static_cast<std::uint32_t>(m_pos - token.position);
    return;
  }
  while (i < m_text.size() && isBlank(m_text[i])) ++i;
  // The position has not moved yet, so blanks without a unit after them stay outside the token.
  if (i >= m_text.size() || !isNameStart(m_text[i])) return;
  const std::size_t start = i;
  while (i < m_text.size() && isNamePart(m_text[i])) ++i;
  const std::string_view name = m_text.substr(start, i - start);
  const std::optional<UnitName> found = findUnit(name);
  // A name after a number has to be a unit, so "2 abc" is refused at the offset of "abc".
  if (!found) throw FormulaError(start, "unknown unit '" + std::string(name) + "'");
  token.unit = found->unit;
  // The number is converted here, so later stages see the internal measure and not the one
  // written.
  token.number = found->internal(token.number);
  m_pos = i;
  token.length = static_cast<std::uint32_t>(m_pos - token.position);
}

Token Lexer::quoted(std::size_t start, TokenKind kind) {
  const char quote = m_text[start];
  std::size_t i = start + 1;
  while (true) {
    i = m_text.find(quote, i);
    if (i == std::string_view::npos) {
      throw FormulaError(start, kind == TokenKind::String ? "text not closed by '\"'"
                                                          : "shape name not closed by \"'\"");
    }
    // A doubled quote stands for one quote inside the text, so the search goes on behind both. In
    // "a""b" only the last quote closes.
    if (i + 1 < m_text.size() && m_text[i + 1] == quote) {
      i += 2;
      continue;
    }
    m_pos = i + 1;
    return make(kind, start, m_pos);
  }
}

std::string Lexer::unquoted(const Token& token) const {
  // Expects a token made by quoted: its length covers both outer quotes and is therefore at least
  // 2.
  const std::string_view inner = m_text.substr(token.position + 1, token.length - 2);
  const char quote = m_text[token.position];
  std::string out;
  out.reserve(inner.size());
  for (std::size_t i = 0; i < inner.size(); ++i) {
    out.push_back(inner[i]);
    // Quotes inside the token come in pairs, as quoted ensured, so skipping one cannot lose
    // another character.
    if (inner[i] == quote) ++i;  // the second of a doubled quote
  }
  return out;
}

Token Lexer::symbol(std::size_t start) {
  const char c = m_text[start];
  // The zero at the end of the text matches no second character, so a final "<" is read as Lt.
  const char after = start + 1 < m_text.size() ? m_text[start + 1] : '\0';
  auto one = [&](TokenKind kind) {
    m_pos = start + 1;
    return make(kind, start, m_pos);
  };
  auto two = [&](TokenKind kind) {
    m_pos = start + 2;
    return make(kind, start, m_pos);
  };
  switch (c) {
    case '(':
      return one(TokenKind::LParen);
    case ')':
      return one(TokenKind::RParen);
    case ',':
      return one(TokenKind::Comma);
    case '!':
      return one(TokenKind::Bang);
    case '+':
      return one(TokenKind::Plus);
    case '-':
      return one(TokenKind::Minus);
    case '*':
      return one(TokenKind::Star);
    case '/':
      return one(TokenKind::Slash);
    case '^':
      return one(TokenKind::Caret);
    case '&':
      return one(TokenKind::Amp);
    case '=':
      return one(TokenKind::Eq);
    case '<':
      // Two-character operators are tried first; otherwise "<=" would split into Lt and Eq.
      if (after == '=') return two(TokenKind::Le);
      if (after == '>') return two(TokenKind::Ne);
      return one(TokenKind::Lt);
    case '>':
      if (after == '=') return two(TokenKind::Ge);
      return one(TokenKind::Gt);
    default:
      throw FormulaError(start, "unexpected " + describe(c));
  }
}

}  // namespace dvn::formula
