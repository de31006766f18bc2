/*
 * Holds the table of functions a formula can call and the code behind them. findFunction turns a
 * name into a row index, which serves as the function's id, and callFunction converts the
 * arguments in place by the row's parameter letters before it runs the implementation.
 * Implementations therefore read numbers and texts without checking for errors or wrong kinds.
 * Texts they create live in the context's string pool, since a slot holds only a pointer to its
 * text.
 */
#include "host/formula/Functions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "host/formula/Ascii.h"
#include "host/formula/Operators.h"
#include "host/formula/TextMetrics.h"
#include "host/formula/Tolerance.h"

namespace dvn::formula {

namespace {

using Args = std::span<const Slot>;

const std::string& text(const Slot& s) {
  return *s.text;
}

Slot zero() {
  return Slot::num(0);
}

// Folds numbers whose units must agree (MIN, MAX, SUM).
template <typename Combine>
Slot fold(Args args, Combine combine) {
  // Starting from the first argument rather than 0 lets MIN and MAX share the loop and gives the
  // result its first unit. It needs at least one argument, which the table's minimum of 1 states.
  double result = args[0].number;
  Unit unit = args[0].unit;
  for (std::size_t i = 1; i < args.size(); ++i) {
    // The unit agreed so far is both input and output, so each argument is checked against all
    // those before it.
    if (!additiveUnit(unit, args[i].unit, false, unit)) return Slot::fail(ErrorKind::Value);
    result = combine(result, args[i].number);
  }
  return numberResult(result, unit);
}

Slot fnAbs(Args a, CallContext&) {
  return Slot::num(std::fabs(a[0].number), a[0].unit);
}

Slot fnAnd(Args a, CallContext&) {
  return Slot::boolean(
      std::all_of(a.begin(), a.end(), [](const Slot& s) { return s.number != 0; }));
}

Slot fnOr(Args a, CallContext&) {
  return Slot::boolean(
      std::any_of(a.begin(), a.end(), [](const Slot& s) { return s.number != 0; }));
}

Slot fnNot(Args a, CallContext&) {
  return Slot::boolean(a[0].number == 0);
}

Unit unitOf(Args a) {
  // The first argument's unit wins; the second's is used only when the first has none.
  return a[0].unit != Unit::None || a.size() < 2 ? a[0].unit : a[1].unit;
}

// CEILING and FLOOR: to a multiple of the second argument, 1 when it is left out.
template <double (*Round)(double)>
Slot roundToMultiple(Args a, CallContext&) {
  const double step = a.size() > 1 ? a[1].number : 1;
  // A step of 0 would divide by zero below, so the result is 0 in the same unit.
  if (step == 0) return Slot::num(0, unitOf(a));
  // CEILING(7, 2) divides to 3.5, rounds up to 4 and gives 8. The quotient is snapped before
  // rounding because one a hair above 3 would otherwise be raised to 4.
  return numberResult(Round(snapToInteger(a[0].number / step)) * step, unitOf(a));
}

// A plain function with the exact signature that roundToMultiple takes as its template argument.
double ceilOf(double x) {
  return std::ceil(x);
}
double floorOf(double x) {
  return std::floor(x);
}

Slot fnInt(Args a, CallContext&) {
  return Slot::num(std::floor(snapToInteger(a[0].number)), a[0].unit);
}

Slot fnRound(Args a, CallContext&) {
  // The limits keep the power of ten finite and above zero. Negative digits round left of the
  // decimal point: ROUND(1234, -2) scales to 12.34, rounds to 12 and gives 1200.
  const double digits = a.size() > 1 ? std::clamp(std::trunc(a[1].number), -300.0, 300.0) : 0;
  const double factor = std::pow(10.0, digits);
  return numberResult(std::round(snapToInteger(a[0].number * factor)) / factor, a[0].unit);
}

Slot fnMod(Args a, CallContext&) {
  const double x = a[0].number;
  const double m = a[1].number;
  Unit unit = Unit::None;
  if (!additiveUnit(a[0].unit, a[1].unit, false, unit)) return Slot::fail(ErrorKind::Value);
  if (m == 0) return Slot::fail(ErrorKind::Div0);
  // fmod takes the sign of x, so MOD(-7, 3) first gives -1, and adding the divisor makes it 2.
  double r = std::fmod(x, m);
  if (r != 0 && (r < 0) != (m < 0)) r += m;  // the sign of the divisor
  // a remainder that is only rounding away from 0 or from the divisor is 0
  const double scale = kRelativeTolerance * std::max(std::fabs(x), std::fabs(m));
  // fmod(1, 0.1) is about 0.09999999999999995, almost the whole divisor, because 0.1 has no exact
  // binary form. The second test is for such cases. The tolerance scales with the larger operand,
  // as rounding errors do.
  if (std::fabs(r) <= scale || std::fabs(m - r) <= scale) r = 0;
  return numberResult(r, unit);
}

Slot fnSqrt(Args a, CallContext&) {
  if (a[0].number < 0) return Slot::fail(ErrorKind::Num);
  return Slot::num(std::sqrt(a[0].number), a[0].unit);
}

Slot fnMax(Args a, CallContext&) {
  return fold(a, [](double x, double y) { return std::max(x, y); });
}
Slot fnMin(Args a, CallContext&) {
  return fold(a, [](double x, double y) { return std::min(x, y); });
}
Slot fnSum(Args a, CallContext&) {
  return fold(a, [](double x, double y) { return x + y; });
}

// Calls `visit(item, index)` for every item of a list until it returns true.
template <typename Visit>
void forEachItem(std::string_view list, std::string_view separator, Visit visit) {
  // The separator must not be empty: find would then match at the start each time and the loop
  // would not advance. An empty list still yields one empty item, and a trailing separator yields
  // an empty last item.
  std::size_t start = 0;
  for (std::size_t index = 0;; ++index) {
    const std::size_t end = list.find(separator, start);
    if (visit(list.substr(start, end == std::string_view::npos ? end : end - start), index)) {
      return;
    }
    if (end == std::string_view::npos) return;
    start = end + separator.size();
  }
}

std::string_view separatorOf(Args a, std::size_t index) {
  // The view points into the argument's own text, so it holds only as long as the arguments do.
  return a.size() > index ? std::string_view(text(a[index])) : std::string_view(";");
}

Slot fnLookup(Args a, CallContext&) {
  const std::string_view separator = separatorOf(a, 2);
  if (separator.empty()) return Slot::fail(ErrorKind::Value);
  // Positions count from 0 and the first match wins: LOOKUP("b", "a;B;c") gives 1. The -1 stays
  // when no item matches.
  double found = -1;
  forEachItem(text(a[1]), separator, [&](std::string_view item, std::size_t index) {
    if (!equalsIgnoreCase(item, text(a[0]))) return false;
    found = static_cast<double>(index);
    return true;
  });
  return Slot::num(found);
}

Slot fnIndex(Args a, CallContext& c) {
  const std::string_view separator = separatorOf(a, 2);
  if (separator.empty()) return Slot::fail(ErrorKind::Value);
  std::string& out = c.strings.make();
  const double wanted = std::floor(snapToInteger(a[0].number));
  forEachItem(text(a[1]), separator, [&](std::string_view item, std::size_t index) {
    // Items before the wanted one are passed over, and the walk stops at the first index not below
    // it. A negative index stops at once without a match, so the text stays empty.
    if (static_cast<double>(index) < wanted) return false;
    if (static_cast<double>(index) == wanted) out = item;
    return true;
  });
  return Slot::string(&out);  // empty beyond the list
}

Slot fnStrSame(Args a, CallContext&) {
  const bool ignoreCase = a.size() > 2 && a[2].number != 0;
  return Slot::boolean(ignoreCase ? equalsIgnoreCase(text(a[0]), text(a[1]))
                                  : text(a[0]) == text(a[1]));
}

Slot fnTextWidth(Args a, CallContext&) {
  return Slot::num(textWidth(text(a[0])), Unit::Length);
}

Slot fnTextHeight(Args a, CallContext&) {
  return Slot::num(textHeight(text(a[0]), a[1].number), Unit::Length);
}

// CY(amount[, ISO code]): an amount given as text is read as a number.
Slot fnCy(Args a, CallContext&) {
  if (!a[0].isString()) return Slot::num(a[0].number, Unit::Currency);
  const std::string_view amount = trimBlanks(text(a[0]));
  double number = 0;
  const auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), number);
  // The whole text must be a number, so "12 x" is refused. from_chars also reads "inf" and "nan",
  // which the last test turns away.
  if (error != std::errc() || end != amount.data() + amount.size() || !std::isfinite(number)) {
    return Slot::fail(ErrorKind::Value);
  }
  return Slot::num(number, Unit::Currency);
}

Slot fnSetf(Args a, CallContext& c) {
  // The call's value is whatever the effects object returns, which can be an error.
  return c.effects.setf(text(a[0]), a[1]);
}

Slot fnDoCmd(Args a, CallContext& c) {
  c.effects.command("DOCMD", a);
  return zero();
}

Slot fnOpenTextWin(Args a, CallContext& c) {
  c.effects.command("OPENTEXTWIN", a);
  return zero();
}

// A row's position is its function's id, so inserting a row shifts the ids after it. Rows with a
// Special other than None have no implementation and must not reach callFunction.
constexpr FunctionInfo kFunctions[] = {
    {"ABS", 1, 1, "n", Special::None, fnAbs},
    {"AND", 1, kManyArgs, "n", Special::None, fnAnd},
    {"CEILING", 1, 2, "n", Special::None, roundToMultiple<ceilOf>},
    {"CY", 1, 2, "vt", Special::None, fnCy},
    {"DEPENDSON", 1, kManyArgs, "v", Special::DependsOn, nullptr},
    {"DOCMD", 1, 1, "n", Special::None, fnDoCmd},
    {"FLOOR", 1, 2, "n", Special::None, roundToMultiple<floorOf>},
    {"GUARD", 1, 1, "v", Special::Guard, nullptr},
    {"IF", 2, 3, "v", Special::If, nullptr},
    {"INDEX", 2, 3, "ntt", Special::None, fnIndex},
    {"INT", 1, 1, "n", Special::None, fnInt},
    {"LOOKUP", 2, 3, "t", Special::None, fnLookup},
    {"MAX", 1, kManyArgs, "n", Special::None, fnMax},
    {"MIN", 1, kManyArgs, "n", Special::None, fnMin},
    {"MOD", 2, 2, "n", Special::None, fnMod},
    {"NOT", 1, 1, "n", Special::None, fnNot},
    {"OPENTEXTWIN", 0, 0, "v", Special::None, fnOpenTextWin},
    {"OR", 1, kManyArgs, "n", Special::None, fnOr},
    {"ROUND", 1, 2, "n", Special::None, fnRound},
    {"SETF", 2, 2, "tv", Special::None, fnSetf},
    {"SQRT", 1, 1, "n", Special::None, fnSqrt},
    {"STRSAME", 2, 3, "ttn", Special::None, fnStrSame},
    {"SUM", 1, kManyArgs, "n", Special::None, fnSum},
    {"TEXTHEIGHT", 2, 2, "tn", Special::None, fnTextHeight},
    {"TEXTWIDTH", 1, kManyArgs, "tv", Special::None, fnTextWidth},
};
// findFunction searches by halving, so a row out of order would make names impossible to find;
// this stops the build instead.
static_assert(std::is_sorted(std::begin(kFunctions), std::end(kFunctions),
                             [](const FunctionInfo& a, const FunctionInfo& b) {
                               return a.name < b.name;
                             }));

// Turns an argument into what the function takes; false with `failure` set when it cannot.
bool coerce(Slot& arg, char param, StringPool& strings, Slot& failure) {
  // Errors are tested first, whatever the letter, so even a 'v' parameter passes an error on as
  // the result.
  if (arg.isError()) {
    failure = arg;
    return false;
  }
  // Text is not parsed as a number here: "5" for an 'n' parameter is a Value error.
  if (param == 'n' && arg.isString()) {
    failure = Slot::fail(ErrorKind::Value);
    return false;
  }
  if (param == 't' && !arg.isString()) {
    // The slot keeps only a pointer, so the written-out text goes into the pool, where it outlasts
    // this function.
    std::string& out = strings.make();
    appendText(arg, out);
    arg = Slot::string(&out);
  }
  return true;
}

}  // namespace

std::optional<std::uint32_t> findFunction(std::string_view name) {
  auto less = [](const FunctionInfo& f, std::string_view n) {
    // The table's names are upper case, so comparing in upper case agrees with its order whatever
    // the case of the name.
    return std::lexicographical_compare(
        f.name.begin(), f.name.end(), n.begin(), n.end(),
        [](char a, char b) { return upperAscii(a) < upperAscii(b); });
  };
  const auto* it = std::lower_bound(std::begin(kFunctions), std::end(kFunctions), name, less);
  // The search yields the first row not below the name, which need not be a match: "AVG" lands on
  // CEILING.
  if (it == std::end(kFunctions) || !equalsIgnoreCase(it->name, name)) return std::nullopt;
  return static_cast<std::uint32_t>(it - std::begin(kFunctions));
}

const FunctionInfo& functionInfo(std::uint32_t id) {
  // The id is not checked; it must come from findFunction.
  return kFunctions[id];
}

Slot callFunction(std::uint32_t id, std::span<Slot> args, CallContext& context) {
  const FunctionInfo& info = kFunctions[id];
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The index stops at the last letter, so the fourth argument of SUM still uses its single "n".
    // The argument count is not checked here.
    const char param = info.params[std::min(i, info.params.size() - 1)];
    Slot failure;
    // Conversion runs from left to right, so the first argument that fails decides the error.
    if (!coerce(args[i], param, context.strings, failure)) return failure;
  }
  return info.impl(args, context);
}

}  // namespace dvn::formula
