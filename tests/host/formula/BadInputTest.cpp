/*
 * Feeds very long, deeply nested or broken formulas to the parser and the evaluator. Broken or too
 * deeply nested text must raise FormulaError with the position of the trouble, which refusedAt
 * returns. Formulas that are merely huge must evaluate, and a result past a limit becomes an error
 * value in its cell instead of an exception. FakeDocument holds the cells for the tests that
 * evaluate.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/Limits.h"
#include "host/formula/Parser.h"
#include "tests/host/formula/FakeDocument.h"

namespace dvn::formula::test {
namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

std::string repeat(const std::string& piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

std::size_t refusedAt(const std::string& formula) {
  try {
    parseFormula(formula);
  } catch (const FormulaError& e) {
    return e.position();
  }
  // The recorded failure matters, because 0 is also a valid position that some checks expect.
  ADD_FAILURE() << "accepted";
  return 0;
}

TEST(BadInputTest, DeepNestingIsRefusedWhereItGetsTooDeep) {
  const std::size_t n = 100000;
  // A hundred levels are allowed, so the opening at offset 100 is the first refused. ABS( takes
  // four characters, which puts the same level at 400.
  EXPECT_EQ(refusedAt(repeat("(", n) + "1" + repeat(")", n)), 100u);
  EXPECT_EQ(refusedAt(repeat("ABS(", n) + "1" + repeat(")", n)), 400u);
  EXPECT_EQ(refusedAt(repeat("(", n)), 100u);
  EXPECT_NO_THROW(parseFormula(repeat("(", 100) + "1" + repeat(")", 100)));
}

TEST(BadInputTest, HugeFormulasEvaluate) {
  FakeDocument doc;
  const std::size_t terms = kMegabyte / 2;
  doc.set("S", "Sum", "1" + repeat("+1", terms - 1));
  EXPECT_EQ(doc.number("S", "Sum"), terms);
  doc.set("S", "Args", "SUM(1" + repeat(",1", terms - 1) + ")");
  EXPECT_EQ(doc.number("S", "Args"), terms);
  // An even number of minus signs cancels out, leaving 1.
  doc.set("S", "Signs", repeat("-", kMegabyte) + "1");
  EXPECT_EQ(doc.number("S", "Signs"), 1);
  doc.set("S", "Powers", "2" + repeat("^2", terms));
  // Repeated squaring leaves the range of a double, and the cell reports Num rather than infinity.
  EXPECT_EQ(doc.value("S", "Powers").error, ErrorKind::Num);
  // One character short of the limit plus one more reaches it exactly, which is still allowed.
  doc.set("S", "Text", "\"" + std::string(limits::kTextLength - 1, 'x') + "\" & \"y\"");
  EXPECT_EQ(doc.value("S", "Text").str().size(), limits::kTextLength);
  // Ninety levels stay below the nesting limit of 100.
  doc.set("S", "Ifs", repeat("IF(1,1,", 90) + "0" + repeat(")", 90));
  EXPECT_EQ(doc.number("S", "Ifs"), 1);
}

// A chain of `&` once copied the whole text at every step and kept each copy.
TEST(BadInputTest, JoinedTextsAreBoundedInLength) {
  FakeDocument doc;
  const std::string piece = "\"abcdefghij\"";
  // 50000 pieces of ten characters make 500000.
  doc.set("S", "Chain", piece + repeat("&" + piece, 49999));
  EXPECT_EQ(doc.value("S", "Chain").str().size(), 500000u);
  doc.set("S", "Mixed", "(\"a\"&1)&(TRUE&\"b\")&\"c\"");
  EXPECT_EQ(doc.value("S", "Mixed").str(), "a1TRUEbc");

  // Each cell doubles the one before: 2^10 characters up to the limit, then an error value.
  doc.set("S", "D10", "\"" + std::string(1024, 'x') + "\"");
  for (int i = 11; i <= 22; ++i) {
    const std::string before = "D" + std::to_string(i - 1);
    doc.set("S", "D" + std::to_string(i), before + "&" + before);
  }
  // Cell Dn holds 2^n characters, so D20 just fits and D21 is the first past the limit. D22 joins
  // two errors and passes the error on.
  EXPECT_EQ(doc.value("S", "D20").str().size(), limits::kTextLength);
  EXPECT_EQ(doc.value("S", "D21").error, ErrorKind::Value);
  EXPECT_EQ(doc.value("S", "D22").error, ErrorKind::Value);
}

TEST(BadInputTest, BrokenTextIsRefusedWithItsPosition) {
  // An unclosed quote is reported where it opens, not at the end of the text.
  EXPECT_EQ(refusedAt("1 + \"" + std::string(kMegabyte, 'x')), 4u);
  EXPECT_EQ(refusedAt("'" + std::string(kMegabyte, 'x')), 0u);
  EXPECT_EQ(refusedAt("1 + 2 parsecs"), 6u);
  // The explicit length keeps the null character in the string; without it the text would end
  // there.
  EXPECT_EQ(refusedAt(std::string("1 +\0 2", 6)), 3u);
  // The last operand is missing, so the position is the length of the text.
  EXPECT_EQ(refusedAt(repeat("1+", kMegabyte / 2)), kMegabyte);
  EXPECT_EQ(refusedAt(std::string(kMegabyte, '(')), 100u);
}

TEST(BadInputTest, AnEmptyFormulaIsZero) {
  FakeDocument doc;
  doc.set("S", "A", "  ");
  EXPECT_EQ(doc.value("S", "A"), Value::fromNumber(0));
  // Empty text still parses to an object, one that reports itself empty.
  EXPECT_TRUE(parseFormula("")->empty());
}

}  // namespace
}  // namespace dvn::formula::test
