/*
 * Turns formula text into a flat tree by recursive descent with one token of lookahead. Nodes are
 * appended operands first, so a subtree is a contiguous run that ends in its root and begins at
 * the root's `first`. Parsing methods return the root's index, not a pointer, because the node
 * vector may move as it grows. Errors are thrown, so a half-built tree never reaches the caller.
 */
#include "host/formula/Parser.h"

#include <string>

#include "host/Limits.h"
#include "host/formula/Ascii.h"
#include "host/formula/Functions.h"
#include "host/formula/Lexer.h"

namespace dvn::formula {

namespace {

// Counts open parentheses and calls, the constructs that restart at binary(0); this bounds the
// parser's own recursion as well as the tree's nesting.
constexpr int kMaxDepth = limits::kFormulaDepth;
constexpr std::size_t kMaxLength = limits::kFormulaLength;

struct Operator {
  int level;  // binding strength, -1 when the token is no binary operator
  BinaryOp op;
};

// Binary operators from the loosest to the tightest binding; all associate to the left.
Operator operatorOf(TokenKind kind) {
  switch (kind) {
    case TokenKind::Eq:
      return {0, BinaryOp::Eq};
    case TokenKind::Ne:
      return {0, BinaryOp::Ne};
    case TokenKind::Lt:
      return {0, BinaryOp::Lt};
    case TokenKind::Gt:
      return {0, BinaryOp::Gt};
    case TokenKind::Le:
      return {0, BinaryOp::Le};
    case TokenKind::Ge:
      return {0, BinaryOp::Ge};
    case TokenKind::Amp:
      return {1, BinaryOp::Concat};
    case TokenKind::Plus:
      return {2, BinaryOp::Add};
    case TokenKind::Minus:
      return {2, BinaryOp::Sub};
    case TokenKind::Star:
      return {3, BinaryOp::Mul};
    case TokenKind::Slash:
      return {3, BinaryOp::Div};
    case TokenKind::Caret:
      return {4, BinaryOp::Pow};
    default:
      // A level of -1 is below every minimum level, so such a token ends the loop in binary(); the
      // op beside it is not used.
      return {-1, BinaryOp::Add};
  }
}

// Minimum 1 and maximum 3 read "1 to 3 arguments"; the zero case goes first so that it never reads
// "0 arguments".
std::string arityText(const FunctionInfo& f) {
  auto arguments = [](int n) { return std::to_string(n) + (n == 1 ? " argument" : " arguments"); };
  if (f.maxArgs == 0) return "no arguments";
  if (f.maxArgs == kManyArgs) return "at least " + arguments(f.minArgs);
  if (f.minArgs == f.maxArgs) return arguments(f.minArgs);
  return std::to_string(f.minArgs) + " to " + arguments(f.maxArgs);
}

class Parser {
 public:
  explicit Parser(std::string_view text) : m_lexer(text), m_ast(std::make_unique<Ast>()) {
    // A rough guess to save reallocations; the vector still grows when a formula has more nodes.
    m_ast->nodes.reserve(text.size() / 4 + 1);
  }

  // formula := [ expression ] end
  std::unique_ptr<Ast> run() {
    advance();
    if (m_token.kind == TokenKind::End) return std::move(m_ast);
    binary(0);
    // A complete expression followed by another token, as in "1 2", stops here at the second
    // value. Moving the tree out makes a Parser good for one run.
    if (m_token.kind != TokenKind::End) fail("expected an operator");
    return std::move(m_ast);
  }

 private:
  [[noreturn]] void fail(const std::string& reason) const {
    // At the end of the text there is no token to quote, so the given reason is replaced: "(1"
    // reports an incomplete formula.
    if (m_token.kind == TokenKind::End) throw FormulaError(m_token.position, "formula incomplete");
    throw FormulaError(m_token.position,
                       reason + " at '" + std::string(m_lexer.text(m_token)) + "'");
  }

  void advance() { m_token = m_lexer.next(); }

  std::uint32_t add(const Node& node) {
    m_ast->nodes.push_back(node);
    return static_cast<std::uint32_t>(m_ast->nodes.size() - 1);
  }

  std::uint32_t firstOf(std::uint32_t root) const { return m_ast->nodes[root].first; }

  // Each successful parse of a group or call lowers m_depth again. A throw leaves it raised, which
  // does no harm as the parser is then discarded.
  void enter(std::uint32_t position) {
    if (++m_depth > kMaxDepth) {
      throw FormulaError(position,
                         "formula nested deeper than " + std::to_string(kMaxDepth) + " levels");
    }
  }

  // expression(min) := unary { operator of level >= min, expression(level + 1) }
  std::uint32_t binary(int minLevel) {
    std::uint32_t left = unary();
    while (true) {
      const Operator found = operatorOf(m_token.kind);
      if (found.level < minLevel) return left;
      Node node;
      node.kind = NodeKind::Binary;
      node.op = found.op;
      node.position = m_token.position;
      advance();
      // Asking for a level one higher makes equal operators group to the left: in 2-3-4 the right
      // operand of the first minus stops at the second, giving (2-3)-4. The returned index can be
      // dropped because the right root is the last node added, directly before the operator node.
      binary(found.level + 1);
      // The operator's run starts where its left operand's does, so 2-3 stores 2, 3, minus at 0,
      // 1, 2 with `first` 0.
      node.first = firstOf(left);
      left = add(node);
    }
  }

  // unary := { "-" | "+" } primary
  std::uint32_t unary() {
    // Signs are read in a loop, so a long run of them costs no recursion. They bind tighter than
    // every binary operator, so -2^2 is (-2)^2. A plus leaves no node and so does not check its
    // operand's type.
    std::vector<std::uint32_t> signs;
    while (m_token.kind == TokenKind::Minus || m_token.kind == TokenKind::Plus) {
      if (m_token.kind == TokenKind::Minus) signs.push_back(m_token.position);
      advance();
    }
    std::uint32_t root = primary();
    // Backwards, because the sign nearest the value applies first and operands must precede their
    // operator.
    for (auto it = signs.rbegin(); it != signs.rend(); ++it) {
      Node node;
      node.kind = NodeKind::Negate;
      node.position = *it;
      node.first = firstOf(root);
      root = add(node);
    }
    return root;
  }

  // primary := number | text | TRUE | FALSE | reference | call | "(" expression ")"
  std::uint32_t primary() {
    // A copy, since advance() overwrites m_token while the token is still needed.
    const Token token = m_token;
    switch (token.kind) {
      case TokenKind::Number:
        return number(token);
      case TokenKind::String:
        return string(token);
      case TokenKind::QuotedName:
        return quotedReference(token);
      case TokenKind::Name:
        return name(token);
      case TokenKind::LParen: {
        enter(token.position);
        advance();
        const std::uint32_t root = binary(0);
        if (m_token.kind != TokenKind::RParen) fail("expected ')'");
        advance();
        --m_depth;
        return root;
      }
      default:
        fail("expected a value");
    }
  }

  std::uint32_t leaf(Node node) {
    // A leaf is its own first node; the index is taken before add() appends it.
    node.first = static_cast<std::uint32_t>(m_ast->nodes.size());
    advance();
    return add(node);
  }

  std::uint32_t number(const Token& token) {
    Node node;
    node.kind = NodeKind::Number;
    node.position = token.position;
    node.number = token.number;
    node.unit = token.unit;
    return leaf(node);
  }

  std::uint32_t string(const Token& token) {
    Node node;
    node.kind = NodeKind::String;
    node.position = token.position;
    node.item = static_cast<std::uint32_t>(m_ast->strings.size());
    m_ast->strings.push_back(m_lexer.unquoted(token));
    return leaf(node);
  }

  // name := call | shape "!" cell | cell | TRUE | FALSE
  std::uint32_t name(const Token& token) {
    const std::string_view text = m_lexer.text(token);
    advance();
    // The token after the name decides, before TRUE and FALSE are considered, so a shape called
    // TRUE can still be written before "!".
    if (m_token.kind == TokenKind::LParen) return call(token);
    if (m_token.kind == TokenKind::Bang) return qualified(token, std::string(text));
    Node node;
    node.position = token.position;
    node.first = static_cast<std::uint32_t>(m_ast->nodes.size());
    if (equalsIgnoreCase(text, "TRUE") || equalsIgnoreCase(text, "FALSE")) {
      node.kind = NodeKind::Bool;
      node.number = equalsIgnoreCase(text, "TRUE") ? 1 : 0;
      return add(node);
    }
    // An empty shape and a shape length of 0 mark a cell without a shape part; prepareFormula
    // records no span for it.
    return reference(node, Reference{{}, std::string(text), token.position, 0});
  }

  std::uint32_t quotedReference(const Token& token) {
    advance();
    if (m_token.kind != TokenKind::Bang) fail("expected '!' after the shape name");
    return qualified(token, m_lexer.unquoted(token));
  }

  // The cell part after "shape!".
  std::uint32_t qualified(const Token& shape, std::string shapeName) {
    // Skips the "!", which is the current token on entry.
    advance();
    if (m_token.kind != TokenKind::Name) fail("expected a cell name");
    Node node;
    node.position = shape.position;
    node.first = static_cast<std::uint32_t>(m_ast->nodes.size());
    // Position and length describe the shape part as it stands in the text, while the stored name
    // is already unquoted.
    Reference ref{std::move(shapeName), std::string(m_lexer.text(m_token)), shape.position,
                  shape.length};
    advance();
    return reference(node, std::move(ref));
  }

  std::uint32_t reference(Node node, Reference ref) {
    node.kind = NodeKind::Ref;
    node.item = static_cast<std::uint32_t>(m_ast->refs.size());
    // Each mention gets its own entry, in text order, even when the same cell was named before.
    m_ast->refs.push_back(std::move(ref));
    return add(node);
  }

  // call := name "(" [ expression { "," expression } ] ")"
  std::uint32_t call(const Token& nameToken) {
    const std::string_view text = m_lexer.text(nameToken);
    const std::optional<std::uint32_t> id = findFunction(text);
    if (!id) throw FormulaError(nameToken.position, "unknown function '" + std::string(text) + "'");
    const FunctionInfo& info = functionInfo(*id);
    enter(nameToken.position);
    advance();
    // Nested calls share one stack, and `base` marks where this call's arguments begin. In f(1,
    // g(2, 3)) g starts at base 1, pushes two roots, copies them out and shrinks the stack to 1; f
    // then pushes g's root as its second argument.
    const std::size_t base = m_argStack.size();
    if (m_token.kind != TokenKind::RParen) {
      m_argStack.push_back(binary(0));
      while (m_token.kind == TokenKind::Comma) {
        advance();
        m_argStack.push_back(binary(0));
      }
    }
    if (m_token.kind != TokenKind::RParen) fail("expected ',' or ')'");
    const std::size_t count = m_argStack.size() - base;
    // Checked once the closing parenthesis is seen, so the count is final; the error points at the
    // function name.
    if (count < info.minArgs || (info.maxArgs != kManyArgs && count > info.maxArgs)) {
      throw FormulaError(nameToken.position, std::string(info.name) + " takes " + arityText(info));
    }
    advance();
    --m_depth;
    Node node;
    node.kind = NodeKind::Call;
    node.position = nameToken.position;
    node.item = *id;
    node.argBegin = static_cast<std::uint32_t>(m_ast->args.size());
    node.argCount = static_cast<std::uint32_t>(count);
    // Without arguments the call is a leaf and starts at itself.
    node.first =
        count ? firstOf(m_argStack[base]) : static_cast<std::uint32_t>(m_ast->nodes.size());
    // Copied only after inner calls have stored theirs, which keeps each call's arguments side by
    // side in `args`.
    m_ast->args.insert(m_ast->args.end(), m_argStack.begin() + static_cast<std::ptrdiff_t>(base),
                       m_argStack.end());
    m_argStack.resize(base);
    // Set for a guard at any depth of the formula, and never cleared.
    if (info.special == Special::Guard) m_ast->guarded = true;
    return add(node);
  }

  Lexer m_lexer;
  Token m_token;
  std::unique_ptr<Ast> m_ast;
  // Roots of the arguments of calls still open, innermost last.
  std::vector<std::uint32_t> m_argStack;
  int m_depth = 0;
};

}  // namespace

std::unique_ptr<Ast> parseFormula(std::string_view universal) {
  // Refused before any lexing; the offset is that of the first character past the limit.
  if (universal.size() > kMaxLength) {
    throw FormulaError(kMaxLength,
                       "formula longer than " + std::to_string(kMaxLength) + " characters");
  }
  return Parser(universal).run();
}

}  // namespace dvn::formula
