/*
 * Parses a formula into a tree of nodes by recursive descent, from comparisons down to single
 * operands, in one pass over the text. All methods share one position that moves forward as input
 * is consumed. References are turned into pointers by the caller's resolver during the parse, so
 * whatever they point to must stay in place as long as the tree is used. Strings and unlisted
 * functions become the constant 0, and a character that cannot start an operand throws.
 */
#include "bench/peers/TinyParser.h"

#include <cctype>
#include <stdexcept>

namespace dvn::bench::tiny {

namespace {

bool nameStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
// Digits and dots may follow the first character but not start a name; primary relies on this to
// tell .5 from a reference.
bool namePart(char c) {
  return nameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '.';
}

// Used for function names, so if and IF select the same kind.
std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::unique_ptr<Node> leaf(double number) {
  auto node = std::make_unique<Node>();
  node->number = number;
  return node;
}

class Parser {
 public:
  Parser(std::string_view text, const Resolver& resolve) : m_text(text), m_resolve(resolve) {}

  std::unique_ptr<Node> run() {
    if (blank()) return leaf(0);
    return comparison();
  }

 private:
  // Skips spaces and reports whether the text is used up. Callers may index m_text at m_pos only
  // after it returns false.
  bool blank() {
    while (m_pos < m_text.size() && m_text[m_pos] == ' ') ++m_pos;
    return m_pos >= m_text.size();
  }
  // The zero character stands for the end of input; it matches no case in primary, so a missing
  // operand, as in 1+, throws.
  char peek() { return blank() ? '\0' : m_text[m_pos]; }
  bool take(std::string_view op) {
    if (blank() || m_text.substr(m_pos, op.size()) != op) return false;
    m_pos += op.size();
    return true;
  }
  static std::unique_ptr<Node> binary(Node::Kind kind, std::unique_ptr<Node> a,
                                      std::unique_ptr<Node> b) {
    auto node = std::make_unique<Node>();
    node->kind = kind;
    node->args.push_back(std::move(a));
    node->args.push_back(std::move(b));
    return node;
  }

  // The loop makes comparisons group to the left: 3>2>1 compares the result of 3>2 with 1. The
  // longer operators must be tried first, since < would also match the start of <= and <>.
  std::unique_ptr<Node> comparison() {
    auto left = sum();
    while (true) {
      Node::Kind kind;
      if (take("<="))
        kind = Node::Le;
      else if (take(">="))
        kind = Node::Ge;
      else if (take("<>"))
        kind = Node::Ne;
      else if (take("<"))
        kind = Node::Lt;
      else if (take(">"))
        kind = Node::Gt;
      else if (take("="))
        kind = Node::Eq;
      else
        return left;
      left = binary(kind, std::move(left), sum());
    }
  }
  // Folding each new operand into left keeps subtraction left-associative: 10-4-3 is (10-4)-3 = 3.
  std::unique_ptr<Node> sum() {
    auto left = product();
    while (true) {
      if (take("+"))
        left = binary(Node::Add, std::move(left), product());
      else if (take("-"))
        left = binary(Node::Sub, std::move(left), product());
      else
        return left;
    }
  }
  std::unique_ptr<Node> product() {
    auto left = power();
    while (true) {
      if (take("*"))
        left = binary(Node::Mul, std::move(left), power());
      else if (take("/"))
        left = binary(Node::Div, std::move(left), power());
      else
        return left;
    }
  }
  std::unique_ptr<Node> power() {
    auto left = unary();
    while (take("^")) left = binary(Node::Pow, std::move(left), unary());
    return left;
  }
  // Calls itself, so repeated signs nest: --5 is two Negate nodes around 5.
  std::unique_ptr<Node> unary() {
    if (take("-")) {
      auto node = std::make_unique<Node>();
      node->kind = Node::Negate;
      node->args.push_back(unary());
      return node;
    }
    return primary();
  }
  std::unique_ptr<Node> primary() {
    const char c = peek();
    if (c == '(') {
      ++m_pos;
      auto inner = comparison();
      // The result of take is ignored, so a closing parenthesis missing at the end of the text is
      // accepted.
      take(")");
      return inner;
    }
    if (c == '"') return text();
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return number();
    if (nameStart(c)) return name();
    throw std::runtime_error("tiny parser: unexpected character");
  }
  std::unique_ptr<Node> text() {
    ++m_pos;
    while (m_pos < m_text.size()) {
      // The index moves past each character as it is tested, so after a quote m_pos is already at
      // the one that may double it.
      if (m_text[m_pos++] != '"') continue;
      if (m_pos < m_text.size() && m_text[m_pos] == '"') {
        ++m_pos;
        continue;
      }
      break;
    }
    return leaf(0);
  }
  std::unique_ptr<Node> number() {
    const std::size_t start = m_pos;
    while (m_pos < m_text.size() &&
           (std::isdigit(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '.')) {
      ++m_pos;
    }
    double value = std::stod(std::string(m_text.substr(start, m_pos - start)));
    std::size_t unit = m_pos;
    while (unit < m_text.size() && m_text[unit] == ' ') ++unit;
    // Points are divided by 72 to give inches, so 18 pt is stored as 0.25. An inch suffix, with or
    // without its dot, is consumed and leaves the number as it is.
    if (m_text.substr(unit, 2) == "pt") {
      value /= 72;
      m_pos = unit + 2;
    } else if (m_text.substr(unit, 2) == "in") {
      m_pos = unit + (m_text.substr(unit, 3) == "in." ? 3 : 2);
    }
    return leaf(value);
  }
  std::string_view word() {
    const std::size_t start = m_pos;
    while (m_pos < m_text.size() && namePart(m_text[m_pos])) ++m_pos;
    return m_text.substr(start, m_pos - start);
  }
  // The resolver gets an empty shape for a name without an exclamation mark; what that means is
  // left to the caller.
  std::unique_ptr<Node> name() {
    const std::string_view first = word();
    if (m_pos < m_text.size() && m_text[m_pos] == '(') return call(first);
    auto node = std::make_unique<Node>();
    node->kind = Node::Ref;
    if (m_pos < m_text.size() && m_text[m_pos] == '!') {
      ++m_pos;
      node->ref = m_resolve(first, word());
    } else {
      node->ref = m_resolve({}, first);
    }
    return node;
  }
  std::unique_ptr<Node> call(std::string_view function) {
    ++m_pos;
    auto node = std::make_unique<Node>();
    const std::string f = upper(function);
    if (f == "IF")
      node->kind = Node::If;
    else if (f == "MIN")
      node->kind = Node::Min;
    else if (f == "MAX")
      node->kind = Node::Max;
    else if (f == "ABS")
      node->kind = Node::Abs;
    else if (f == "MOD")
      node->kind = Node::Mod;
    else if (f == "CEILING")
      node->kind = Node::Ceiling;
    else if (f == "GUARD")
      node->kind = Node::Guard;
    // Trying the closing parenthesis first lets a call have no arguments; otherwise at least one
    // expression must follow.
    if (!take(")")) {
      do node->args.push_back(comparison());
      while (take(","));
      take(")");
    }
    // Kind is still Number only when no name above matched. The arguments had to be parsed to get
    // past them, and their references have already gone through the resolver.
    if (node->kind == Node::Number) node->args.clear();  // a function off the resizing path
    return node;
  }

  std::string_view m_text;
  std::size_t m_pos = 0;
  const Resolver& m_resolve;
};

}  // namespace

std::unique_ptr<Node> parse(std::string_view text, const Resolver& resolve) {
  return Parser(text, resolve).run();
}

}  // namespace dvn::bench::tiny
