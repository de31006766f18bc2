/*
 * Checks the formula language case by case: literals and units, operators, functions, references,
 * numeric errors and refused input. Tables pair a formula with its outcome, and the formulas are
 * written one after another into a single Result cell of a prepared document. Failures come in two
 * kinds: a formula that cannot be accepted throws when it is written and leaves the cell as it
 * was, while one that is accepted but fails in computing yields an error value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/host/formula/FakeDocument.h"

namespace dvn::formula::test {
namespace {

struct Expected {
  const char* formula;
  Value value;
};

Value num(double n, Unit u = Unit::None) {
  return Value::fromNumber(n, u);
}
Value len(double inches) {
  return Value::fromNumber(inches, Unit::Length);
}
Value text(const char* s) {
  return Value::fromString(s);
}
Value boolean(bool b) {
  return Value::fromBool(b);
}
Value error(ErrorKind e) {
  return Value::fromError(e);
}

class FormulaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.cell("Sheet.1", "Result");
    doc.set("Sheet.1", "Width", "2");
    doc.set("Sheet.1", "Height", "0.5 in");
    doc.set("Sheet.1", "Scratch.A1", "\"abc\"");
    doc.set("Sheet.1", "Prop.Back_Color", "\"Red\"");
    doc.set("Sheet.1", "Prop.Back_Color.Format", "\"Black;White;Red\"");
    doc.set("Sheet.1", "TheText", "\"\"");
    doc.set("My shape", "Width", "3");
    doc.set("Sheet.5", "Scratch.X1", "7");
  }

  // Overrides the guard because a previous case may have left GUARD in Result. The value is
  // returned as a copy, since the next case overwrites the same cell.
  Value evaluate(const char* formula) {
    doc.store.setFormula(doc.cell("Sheet.1", "Result"), formula, true);
    return doc.value("Sheet.1", "Result");
  }

  FakeDocument doc;
};

// A differing kind ends the comparison at once. The tolerance grows with the expected number but
// does not fall below 1e-12: for 2000 it is 2e-9, for 0.25 it is 1e-12.
void expectValue(const Value& actual, const Value& expected, const char* formula) {
  SCOPED_TRACE(formula);
  ASSERT_EQ(actual.kind, expected.kind);
  EXPECT_EQ(actual.unit, expected.unit);
  EXPECT_EQ(actual.error, expected.error);
  EXPECT_EQ(actual.str(), expected.str());
  EXPECT_NEAR(actual.number, expected.number, 1e-12 * std::max(1.0, std::fabs(expected.number)));
}

TEST_F(FormulaTest, NumbersAndUnits) {
  // Lengths come out in inches, angles in radians and durations in days, so 6 eh is 6 / 24 = 0.25
  // and 2 ew is 14. CY accepts a number or numeric text with spaces around it, but a decimal comma
  // gives a Value error.
  const Expected cases[] = {
      {".5", num(0.5)},
      {"0.000001", num(0.000001)},
      {"1.", num(1)},
      {"2e3", num(2000)},
      {"0.25 in", len(0.25)},
      {".25in", len(0.25)},
      {"0 in.", len(0)},
      {"1\"", len(1)},
      {"1pt", len(1.0 / 72)},
      {"3 pt", len(3.0 / 72)},
      {"5 mm", len(5 / 25.4)},
      {"2 cm", len(2 / 2.54)},
      {"1 m", len(1 / 0.0254)},
      {"1 ft", len(12)},
      {"1 FT", len(12)},
      {"90 deg", num(std::numbers::pi / 2, Unit::Angle)},
      {"1 rad", num(1, Unit::Angle)},
      {"CY(3.5, \"USD\")", num(3.5, Unit::Currency)},
      {"CY(\"12.5\", \"USD\")", num(12.5, Unit::Currency)},
      {"CY(\" -3 \")", num(-3, Unit::Currency)},
      {"CY(0)", num(0, Unit::Currency)},
      {"CY(\"12,5\")", error(ErrorKind::Value)},
      {"CY(\"\")", error(ErrorKind::Value)},
      {"2 ew", num(14, Unit::Duration)},
      {"2 ew.", num(14, Unit::Duration)},
      {"3 ed", num(3, Unit::Duration)},
      {"3 ed.", num(3, Unit::Duration)},
      {"6 eh", num(0.25, Unit::Duration)},
      {"6 eh.", num(0.25, Unit::Duration)},
      {"720 em", num(0.5, Unit::Duration)},
      {"720 em.", num(0.5, Unit::Duration)},
      {"43200 es", num(0.5, Unit::Duration)},
      {"43200 es.", num(0.5, Unit::Duration)},
  };
  for (const auto& c : cases) expectValue(evaluate(c.formula), c.value, c.formula);
}

// Values that are whole in the internal unit read as exactly that, not a rounding error off.
TEST_F(FormulaTest, ExactQuantitiesStayExact) {
  const std::pair<const char*, double> cases[] = {
      {"25.4 mm", 1},
      {"2.54 cm", 1},
      {"0.0254 m", 1},
      {"50.8 mm", 2},
      {"72 pt", 1},
      {"3 ft", 36},
      {"180 deg", std::numbers::pi},
      {"24 eh", 1},
      {"1440 em", 1},
      {"86400 es", 1},
      {"1 ew", 7},
  };
  for (const auto& [formula, expected] : cases) {
    // Compared without the tolerance of expectValue, so a conversion that is off in the last bit
    // fails here.
    EXPECT_EQ(evaluate(formula).number, expected) << formula;
  }
}

TEST_F(FormulaTest, OperatorsPrecedenceAndUnitRules) {
  // ^ groups from the left, so 2^3^2 is 8^2 = 64 and not 512, and a leading minus binds tighter,
  // so -2^2 is 4. In sums a bare number takes the other operand's unit, dividing two lengths
  // cancels it, and a length plus an angle is a Value error. 3*1.2 is 3.5999999999999996 in
  // doubles, so comparisons allow for rounding. Text never equals a number, and ordering the two
  // is an error.
  const Expected cases[] = {
      {"1+2*3", num(7)},
      {"(1+2)*3", num(9)},
      {"7-2-1", num(4)},
      {"2^3^2", num(64)},
      {"-2^2", num(4)},
      {"--3", num(3)},
      {"+3", num(3)},
      {"10/4", num(2.5)},
      {"1 in + 2", len(3)},
      {"2 - 1 in", len(1)},
      {"1 in + 1 cm", len(1 + 1 / 2.54)},
      {"2 in * 3", len(6)},
      {"3 * 2 in", len(6)},
      {"3 in / 1.5 in", num(2)},
      {"3 in / 2", len(1.5)},
      {"-2 in", len(-2)},
      {"1 in + 90 deg", error(ErrorKind::Value)},
      {"Width* .5", num(1)},
      {"Height*1/2", len(0.25)},
      {"TRUE + 1", num(2)},
      {"\"a\" & \"b\"", text("ab")},
      {"\"say \"\"hi\"\"\"", text("say \"hi\"")},
      {"1.5 & \"x\" & TRUE", text("1.5xTRUE")},
      {"1<2", boolean(true)},
      {"2<=2", boolean(true)},
      {"3 >= 4", boolean(false)},
      {"1<>1", boolean(false)},
      {"3.6 <= 3*1.2", boolean(true)},
      {"3.6 = 3*1.2", boolean(true)},
      {"3.6 > 3*1.2", boolean(false)},
      {"1 in = 2.54 cm", boolean(true)},
      {"\"abc\" = \"ABC\"", boolean(true)},
      {"\"a\" < \"B\"", boolean(true)},
      {"\"a\" = 1", boolean(false)},
      {"\"a\" <> 1", boolean(true)},
      {"\"a\" < 1", error(ErrorKind::Value)},
      {"Scratch.A1 + 1", error(ErrorKind::Value)},
      {"-Scratch.A1", error(ErrorKind::Value)},
  };
  for (const auto& c : cases) expectValue(evaluate(c.formula), c.value, c.formula);
}

TEST_F(FormulaTest, Functions) {
  // IF evaluates the chosen branch alone, so 1/0 in the other does no harm; without a third
  // argument it falls back to FALSE. MOD takes the divisor's sign: -1 over 3 gives 2. INT treats
  // 2.9999999999999996 as 3, and ROUND sends halves away from zero. LOOKUP and INDEX count from 0,
  // and a failed LOOKUP gives -1. DEPENDSON is 0 even when its argument fails. SETF names its
  // target in a string, so an unknown cell becomes a Name error in the result instead of a refused
  // formula.
  const Expected cases[] = {
      {"IF(1>2, 10, 20)", num(20)},
      {"If(TRUE, \"y\")", text("y")},
      {"IF(FALSE, 1)", boolean(false)},
      {"IF(1, 2, 1/0)", num(2)},
      {"IF(0, 1/0, 3)", num(3)},
      {"IF(0, 1, IF(1, 2, 3))", num(2)},
      {"IF(IF(1, 0, 1), 5, 6) + 1", num(7)},
      {"IF(1/0, 1, 2)", error(ErrorKind::Div0)},
      {"IF(\"x\", 1, 2)", error(ErrorKind::Value)},
      {"AND(1, TRUE, 2)", boolean(true)},
      {"and(1, 0)", boolean(false)},
      {"OR(0, FALSE)", boolean(false)},
      {"Or(0, 3)", boolean(true)},
      {"NOT(0)", boolean(true)},
      {"MIN(3, 1 in, 2)", len(1)},
      {"Max(TEXTWIDTH(TheText), Width)", len(2)},
      {"MAX(1 in, 90 deg)", error(ErrorKind::Value)},
      {"ABS(-2 in)", len(2)},
      {"MOD(7, 3)", num(1)},
      {"MOD(-1, 3)", num(2)},
      {"MOD(1, -3)", num(-2)},
      {"Mod(3.6, 1.2)", num(0)},
      {"MOD(7 in, 2)", len(1)},
      {"MOD(1, 0)", error(ErrorKind::Div0)},
      {"CEILING(2.1)", num(3)},
      {"CEILING(3.6/1.2)", num(3)},
      {"CEILING(2.1, 0.5)", num(2.5)},
      {"CEILING(-2.5)", num(-2)},
      {"CEILING(2, 0)", num(0)},
      {"FLOOR(2.9)", num(2)},
      {"FLOOR(-2.5)", num(-3)},
      {"FLOOR(7, 2)", num(6)},
      {"INT(-0.5)", num(-1)},
      {"INT(2.9999999999999996)", num(3)},
      {"ROUND(2.5)", num(3)},
      {"ROUND(-2.5)", num(-3)},
      {"ROUND(1.2345, 2)", num(1.23)},
      {"ROUND(1250, -2)", num(1300)},
      {"SQRT(16)", num(4)},
      {"SUM(1, 2 in, 3)", len(6)},
      {"LOOKUP(\"red\", \"Black;White;Red\")", num(2)},
      {"LOOKUP(\"Pink\", \"Black;White\")", num(-1)},
      {"LOOKUP(Prop.Back_Color, Prop.Back_Color.Format)", num(2)},
      {"LOOKUP(\"b\", \"a|b\", \"|\")", num(1)},
      {"INDEX(1, \"a;b;c\")", text("b")},
      {"INDEX(0, \"a;b;c\")", text("a")},
      {"INDEX(5, \"a;b\")", text("")},
      {"INDEX(1, \"a,b\", \",\")", text("b")},
      {"STRSAME(\"a\", \"A\")", boolean(false)},
      {"STRSAME(\"a\", \"A\", TRUE)", boolean(true)},
      {"STRSAME(\"abc\", Scratch.A1)", boolean(true)},
      {"DEPENDSON(Width, Height)", num(0)},
      {"DEPENDSON(1/0) + 1", num(1)},
      {"GUARD(Width)", num(2)},
      {"GUARD(1/0)", error(ErrorKind::Div0)},
      {"ABS(\"x\")", error(ErrorKind::Value)},
      {"MIN(1, 1/0)", error(ErrorKind::Div0)},
      {"SETF(\"NoSuchCell\", 1)", error(ErrorKind::Name)},
  };
  for (const auto& c : cases) expectValue(evaluate(c.formula), c.value, c.formula);
}

TEST_F(FormulaTest, References) {
  // A name without a shape belongs to Sheet.1, the shape of the Result cell, so the last product
  // is 2 * 7.
  const Expected cases[] = {
      {"'My shape'!Width", num(3)},   {"'my SHAPE'!width + 1", num(4)},
      {"Sheet.5!Scratch.X1", num(7)}, {"sheet.5!scratch.x1", num(7)},
      {"Scratch.a1", text("abc")},    {"WIDTH*Sheet.5!Scratch.X1", num(14)},
  };
  for (const auto& c : cases) expectValue(evaluate(c.formula), c.value, c.formula);
}

TEST_F(FormulaTest, NonFiniteResultsAreNumErrors) {
  // A result that is too large for a double or not a number becomes a Num error, even where two
  // overflows are subtracted, while underflow simply gives 0. Division by zero has its own kind,
  // and Height-0.5 counts as zero although Height is in inches.
  const Expected cases[] = {
      {"1/0", error(ErrorKind::Div0)},
      {"Width/(Height-0.5)", error(ErrorKind::Div0)},
      {"SQRT(-1)", error(ErrorKind::Num)},
      {"10^400", error(ErrorKind::Num)},
      {"0^-1", error(ErrorKind::Num)},
      {"(-8)^(1/3)", error(ErrorKind::Num)},
      {"1e308*10", error(ErrorKind::Num)},
      {"1e308*10 - 1e308*10", error(ErrorKind::Num)},
      {"1e999", error(ErrorKind::Num)},
      {"1e-999", num(0)},
      {"ROUND(1e308, 300)", error(ErrorKind::Num)},
  };
  for (const auto& c : cases) expectValue(evaluate(c.formula), c.value, c.formula);
}

struct Refused {
  const char* formula;
  // Zero-based offset into the formula text.
  std::size_t position;
};

TEST_F(FormulaTest, RefusedFormulasNameThePosition) {
  // Positions point at the token that cannot be used, or at the end of the text when something is
  // missing, as with 3 for "1 +". A bad reference or argument count is reported at the start of
  // the name, and an unclosed quote at its opening mark.
  const Refused cases[] = {
      {"1 +", 3},
      {"(1", 2},
      {")", 0},
      {"1 2", 2},
      {"MAX(1,)", 6},
      {"FOO(1)", 0},
      {"1 + Nope", 4},
      {"2*Sheet.9!Width", 2},
      {"Sheet.5!Nope", 0},
      {"Sheet.5!", 8},
      {"'My shape' + 1", 11},
      {"\"abc", 0},
      {"1 & 'My shape!Width", 4},
      {"2 + 3 furlongs", 6},
      {"1 $ 2", 2},
      {"IF(1)", 0},
      {"1 + OPENTEXTWIN(1)", 4},
      {"MOD(1, 2, 3)", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    const CellId result = doc.cell("Sheet.1", "Result");
    // Resets Result before each case, so the checks after the catch show that the refused text
    // left both formula and value alone.
    doc.store.setFormula(result, "Width");
    try {
      doc.store.setFormula(result, c.formula);
      ADD_FAILURE() << "accepted";
    } catch (const FormulaError& e) {
      EXPECT_EQ(e.position(), c.position) << e.what();
    }
    EXPECT_EQ(doc.store.formula(result), "Width");
    EXPECT_EQ(doc.store.value(result).number, 2);
  }
}

TEST_F(FormulaTest, FormulaTextIsKeptAsWritten) {
  const char* written = "Guard( Max(TEXTWIDTH(TheText) , Width ) )";
  evaluate(written);
  EXPECT_EQ(doc.store.formula(doc.cell("Sheet.1", "Result")), written);
}

}  // namespace
}  // namespace dvn::formula::test
