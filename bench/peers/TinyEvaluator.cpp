/*
 * Turns spreadsheet-like formulas into trees of nodes and recomputes a graph of cells from them.
 * The Graph constructor parses each write with a resolver that hands back the address of the
 * referenced cell's value, so evaluate reads references through plain pointers, and the same
 * resolver records who depends on whom. After one full pass in dependency order, set changes a
 * single cell and walks a cached order of its dependents, re-evaluating those marked dirty.
 * Dependencies are fixed once construction ends, which is what keeps the cached orders valid.
 */
#include "bench/peers/TinyEvaluator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace dvn::bench::tiny {

namespace {

// The cast matters because the cctype functions are undefined for negative values, which a plain
// char can hold for non-ASCII bytes.
bool nameStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
// The dot counts as part of a name, so Prop.Row.Value is read as one word.
bool namePart(char c) {
  return nameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '.';
}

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

// Recursive descent with one method per precedence level, loosest first: comparison, sum, product,
// power, unary, primary. Each level parses its operands with the next tighter one, and parentheses
// or call arguments start again at comparison. The resolver is held by reference, so it must
// outlive the parser.
class Parser {
 public:
  Parser(std::string_view text, const Resolver& resolve) : m_text(text), m_resolve(resolve) {}

  // An empty or all-space formula becomes the constant 0 instead of reaching primary, which would
  // throw.
  std::unique_ptr<Node> run() {
    if (blank()) return leaf(0);
    return comparison();
  }

 private:
  bool blank() {
    while (m_pos < m_text.size() && m_text[m_pos] == ' ') ++m_pos;
    return m_pos >= m_text.size();
  }
  char peek() { return blank() ? '\0' : m_text[m_pos]; }
  // Skips spaces first and consumes the operator only on a match, so callers can try one operator
  // after another from the same position.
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

  std::unique_ptr<Node> comparison() {
    auto left = sum();
    while (true) {
      Node::Kind kind;
      // Two-character operators are tried before their one-character prefixes. If < came first,
      // A<=B would lose its < and sum would then throw on the =.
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
  // Chains group to the left, so 2^3^2 is (2^3)^2 = 64. Operands come from unary, so a leading
  // minus binds tighter than the power: -2^2 gives 4.
  std::unique_ptr<Node> power() {
    auto left = unary();
    while (take("^")) left = binary(Node::Pow, std::move(left), unary());
    return left;
  }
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
      take(")");
      return inner;
    }
    if (c == '"') return text();
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return number();
    if (nameStart(c)) return name();
    throw std::runtime_error("tiny parser: unexpected character");
  }
  // Steps over a quoted string and yields 0. A doubled quote is an escaped quote and does not end
  // the string; an unterminated string runs to the end of the text.
  std::unique_ptr<Node> text() {
    ++m_pos;
    while (m_pos < m_text.size()) {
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
    // std::stod throws when there is nothing to convert, as for a lone dot.
    double value = std::stod(std::string(m_text.substr(start, m_pos - start)));
    // Looks ahead for a unit with a separate index, so m_pos moves past the spaces only when pt or
    // in follows. Inches are the base: 36 pt becomes 0.5, while 3 in stays 3.
    std::size_t unit = m_pos;
    while (unit < m_text.size() && m_text[unit] == ' ') ++unit;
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
  std::unique_ptr<Node> name() {
    const std::string_view first = word();
    // An opening parenthesis directly after the word makes it a call; otherwise it is a reference,
    // with a shape before the exclamation mark or an empty shape when there is none.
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
  // An unlisted function keeps the default kind Number with value 0. Its arguments are still
  // parsed, which moves past them and passes their references to the resolver, so they count as
  // precedents.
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
    if (!take(")")) {
      do node->args.push_back(comparison());
      while (take(","));
      take(")");
    }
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

// Operands are evaluated on demand through arg, so IF computes just the branch it picks, and a
// false IF without a third argument is 0. Division follows IEEE rules, giving infinity or NaN for
// a zero divisor. Nodes must carry the arguments their kind reads; MIN and MAX need at least one.
double evaluate(const Node& n) {
  auto arg = [&](std::size_t i) { return evaluate(*n.args[i]); };
  switch (n.kind) {
    case Node::Number:
      return n.number;
    case Node::Ref:
      return *n.ref;
    case Node::Negate:
      return -arg(0);
    case Node::Add:
      return arg(0) + arg(1);
    case Node::Sub:
      return arg(0) - arg(1);
    case Node::Mul:
      return arg(0) * arg(1);
    case Node::Div:
      return arg(0) / arg(1);
    case Node::Pow:
      return std::pow(arg(0), arg(1));
    case Node::Eq:
      return arg(0) == arg(1);
    case Node::Ne:
      return arg(0) != arg(1);
    case Node::Lt:
      return arg(0) < arg(1);
    case Node::Gt:
      return arg(0) > arg(1);
    case Node::Le:
      return arg(0) <= arg(1);
    case Node::Ge:
      return arg(0) >= arg(1);
    case Node::If:
      return arg(0) != 0 ? arg(1) : (n.args.size() > 2 ? arg(2) : 0);
    case Node::Min:
    case Node::Max: {
      double result = arg(0);
      for (std::size_t i = 1; i < n.args.size(); ++i) {
        result = n.kind == Node::Min ? std::min(result, arg(i)) : std::max(result, arg(i));
      }
      return result;
    }
    case Node::Abs:
      return std::fabs(arg(0));
    case Node::Mod: {
      const double m = arg(1);
      const double r = std::fmod(arg(0), m);
      // fmod takes the sign of the dividend, while this result takes the sign of the divisor. For
      // MOD(-7, 3) fmod gives -1, the signs differ, and adding 3 gives 2; MOD(7, -3) goes from 1
      // to -2.
      return r != 0 && (r < 0) != (m < 0) ? r + m : r;
    }
    case Node::Ceiling:
      return std::ceil(arg(0));
    case Node::Guard:
      return arg(0);
  }
  return 0;
}

Graph::Graph(const std::vector<StackWrite>& writes) {
  // Gives the written cells their ids first, in the order of the writes; cells that are merely
  // referenced are added while parsing.
  for (const StackWrite& w : writes) find(w.shape, w.cell);
  for (const StackWrite& w : writes) {
    const int owner = find(w.shape, w.cell);
    std::vector<int> precedents;
    // Called by the parser for each reference. An empty shape means the shape being written, and a
    // name not met before gets a new cell with value 0.
    Resolver resolve = [&](std::string_view shape, std::string_view name) {
      int target = find(shape.empty() ? std::string_view(w.shape) : shape, name);
      // When the name with .Value holds no formula at this point, the reference is bound to the
      // name without those six characters, so Width.Value reads Width.
      if (name.ends_with(".Value") && m_cells[target].formula == nullptr) {
        target = find(shape.empty() ? std::string_view(w.shape) : shape,
                      name.substr(0, name.size() - 6));
      }
      precedents.push_back(target);
      // This address is stored in the tree while later references may still add cells. It stays
      // valid because m_cells is a deque, which does not move its elements when it grows at the
      // end; a vector would leave the pointers dangling.
      return &m_cells[target].value;
    };
    m_cells[owner].formula = parse(w.formula, resolve);
    // A formula that names a cell twice is listed once among that cell's dependents.
    std::sort(precedents.begin(), precedents.end());
    precedents.erase(std::unique(precedents.begin(), precedents.end()), precedents.end());
    for (int p : precedents) m_cells[p].dependents.push_back(owner);
  }
  std::vector<int> all(m_cells.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
  for (int c : topologicalOrder(all)) {
    if (m_cells[c].formula) m_cells[c].value = evaluate(*m_cells[c].formula);
  }
}

// Returns the id for a shape and name, creating the cell if needed. Keys are upper-cased, so
// lookups ignore case.
int Graph::find(std::string_view shape, std::string_view name) {
  std::string key = upper(shape) + "!" + upper(name);
  const auto found = m_index.find(key);
  if (found != m_index.end()) return found->second;
  m_cells.emplace_back();
  const int id = static_cast<int>(m_cells.size() - 1);
  m_index.emplace(std::move(key), id);
  return id;
}

// Never creates a cell: an unknown key makes at() throw std::out_of_range.
int Graph::cell(std::string_view shape, std::string_view name) const {
  return m_index.at(upper(shape) + "!" + upper(name));
}

double Graph::value(std::string_view shape, std::string_view name) const {
  return m_cells[cell(shape, name)].value;
}

// Kahn's algorithm over the given cells, which must be closed under their dependents.
std::vector<int> Graph::topologicalOrder(const std::vector<int>& cells) const {
  // Holds, for each cell, how many of its precedents within the set are not yet placed. A cell
  // becomes ready at 0; one on a reference cycle never does and is left out of the order.
  std::unordered_map<int, int> pending;
  for (int c : cells) pending.emplace(c, 0);
  for (int c : cells) {
    for (int d : m_cells[c].dependents) ++pending[d];
  }
  std::vector<int> ready;
  for (int c : cells) {
    if (pending[c] == 0) ready.push_back(c);
  }
  std::vector<int> order;
  while (!ready.empty()) {
    const int c = ready.back();
    ready.pop_back();
    order.push_back(c);
    for (int d : m_cells[c].dependents) {
      if (--pending[d] == 0) ready.push_back(d);
    }
  }
  return order;
}

const std::vector<int>& Graph::orderFrom(int source) {
  const auto found = m_orders.find(source);
  if (found != m_orders.end()) return found->second;
  std::vector<int> reached{source};
  std::vector<bool> seen(m_cells.size());
  seen[source] = true;
  // Breadth-first walk over the dependents. The list grows inside the loop, so it is read by index
  // and not by iterator.
  for (std::size_t i = 0; i < reached.size(); ++i) {
    for (int d : m_cells[reached[i]].dependents) {
      if (!seen[d]) {
        seen[d] = true;
        reached.push_back(d);
      }
    }
  }
  std::vector<int> order = topologicalOrder(reached);
  // The source gets its value from set, so it is not among the cells to evaluate.
  order.erase(std::find(order.begin(), order.end(), source));
  return m_orders.emplace(source, std::move(order)).first->second;
}

// Recomputes as little as possible. With B = MAX(A, 10) and C = B + 1, moving A from 3 to 4
// evaluates B, finds 10 again and leaves C clean, so the count is 2: the source and B.
void Graph::set(int source, double value) {
  const std::vector<int>& order = orderFrom(source);
  m_cells[source].value = value;
  for (int d : m_cells[source].dependents) m_cells[d].dirty = true;
  m_evaluations = 1;
  for (int c : order) {
    Cell& cell = m_cells[c];
    if (!cell.dirty) continue;
    // The order puts precedents first, so no later cell in this pass can mark this one again, and
    // the flag is down for the next call.
    cell.dirty = false;
    ++m_evaluations;
    const double v = evaluate(*cell.formula);
    // An unchanged value stops the spread here. NaN never equals itself, so a NaN result is passed
    // on to the dependents.
    if (v == cell.value) continue;
    cell.value = v;
    for (int d : cell.dependents) m_cells[d].dirty = true;
  }
}

}  // namespace dvn::bench::tiny
