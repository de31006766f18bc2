/*
 * Exercises the cell store through FakeDocument: formulas are written by shape and cell name, then
 * values, formula texts, change reports and evaluation counts are checked. A write outside a batch
 * recalculates at once, so the reads that follow see settled values; inside a batch, recalculation
 * waits for the closing call. evaluationCount() covers the latest recalculation, which is why it
 * is read soon after the write it measures. Names are resolved when a formula is written and the
 * fake creates no cells while resolving, so tests that refer forward make their cells first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/host/formula/FakeDocument.h"

namespace dvn::formula::test {
namespace {

TEST(CellStoreTest, AWriteRecomputesItsDependentsOnlyEachOnceInOrder) {
  FakeDocument doc;
  // A feeds B and C, which both feed D (a diamond); E stands apart.
  for (const char* name : {"A", "B", "C", "D", "E"}) doc.cell("S", name);
  // Written with dependents first, so D is bound to B and C before they hold formulas. With A = 1,
  // B is 1 + 1 and C is 1 * 2, which gives D 4.
  doc.set("S", "D", "B + C");
  doc.set("S", "C", "A * 2");
  doc.set("S", "B", "A + 1");
  doc.set("S", "E", "7");
  doc.set("S", "A", "1");
  EXPECT_EQ(doc.number("S", "D"), 4);

  doc.changes.clear();
  doc.set("S", "A", "10");
  EXPECT_EQ(doc.number("S", "B"), 11);
  EXPECT_EQ(doc.number("S", "C"), 20);
  EXPECT_EQ(doc.number("S", "D"), 31);
  EXPECT_EQ(doc.store.evaluationCount(), 4u);  // A, B, C and D once each; not E
  ASSERT_EQ(doc.changes.size(), 1u);
  std::vector<CellId> changed = doc.changes[0];
  std::sort(changed.begin(), changed.end());
  std::vector<CellId> expected{doc.cell("S", "A"), doc.cell("S", "B"), doc.cell("S", "C"),
                               doc.cell("S", "D")};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(changed, expected);
}

TEST(CellStoreTest, RecalculationStopsWhereAValueDidNotChange) {
  FakeDocument doc;
  for (const char* name : {"A", "B", "C"}) doc.cell("S", name);
  doc.set("S", "C", "B * 10");
  doc.set("S", "B", "IF(A > 0, 1, 0)");
  doc.set("S", "A", "1");
  // B is 1 both before and after this write, so nothing is passed on to C, which stays at 1 * 10.
  doc.set("S", "A", "2");
  EXPECT_EQ(doc.store.evaluationCount(), 2u);  // A and B; C keeps its value
  EXPECT_EQ(doc.number("S", "C"), 10);
}

TEST(CellStoreTest, CyclesGiveCircErrorsAndRecoverWhenBroken) {
  FakeDocument doc;
  for (const char* name : {"A", "B", "C", "Self"}) doc.cell("S", name);
  doc.set("S", "C", "A + 100");
  doc.set("S", "A", "B + 1");
  doc.set("S", "B", "A + 1");
  EXPECT_EQ(doc.value("S", "A").error, ErrorKind::Circ);
  EXPECT_EQ(doc.value("S", "B").error, ErrorKind::Circ);
  EXPECT_EQ(doc.value("S", "C").error, ErrorKind::Circ);  // behind the cycle

  // A constant in B breaks the loop, and the cells that held errors are computed again: A is 5 + 1
  // and C is 6 + 100.
  doc.set("S", "B", "5");
  EXPECT_EQ(doc.number("S", "A"), 6);
  EXPECT_EQ(doc.number("S", "C"), 106);

  doc.set("S", "Self", "Self + 1");
  EXPECT_EQ(doc.value("S", "Self").error, ErrorKind::Circ);
}

TEST(CellStoreTest, LongChainsAndCyclesNeedNoDeepRecursion) {
  FakeDocument doc;
  constexpr int kCells = 100000;
  std::vector<CellId> cells;
  for (int i = 0; i < kCells; ++i) cells.push_back(doc.cell("S", "X" + std::to_string(i)));
  doc.store.beginBatch();
  for (int i = 1; i < kCells; ++i) {
    doc.store.setFormula(cells[i], "X" + std::to_string(i - 1) + " + 1");
  }
  doc.store.endBatch();
  // The 1 travels down the chain, so Xi is i + 1 and the last cell, X99999, is 100000.
  doc.set("S", "X0", "1");
  EXPECT_EQ(doc.store.value(cells.back()).number, kCells);

  doc.set("S", "X0", "X" + std::to_string(kCells - 1));  // closes the chain into one cycle
  EXPECT_EQ(doc.store.value(cells[0]).error, ErrorKind::Circ);
  EXPECT_EQ(doc.store.value(cells[kCells / 2]).error, ErrorKind::Circ);
}

TEST(CellStoreTest, ARefusedWriteChangesNothing) {
  FakeDocument doc;
  doc.set("S", "A", "2");
  doc.set("S", "B", "A * 3");
  doc.changes.clear();
  // One formula fails on an unknown name, the next on its syntax; both must throw before the old
  // text, value and bindings are touched.
  EXPECT_THROW(doc.set("S", "B", "A * Missing"), FormulaError);
  EXPECT_THROW(doc.set("S", "B", "A *"), FormulaError);
  EXPECT_EQ(doc.store.formula(doc.cell("S", "B")), "A * 3");
  EXPECT_EQ(doc.number("S", "B"), 6);
  doc.set("S", "A", "4");
  EXPECT_EQ(doc.number("S", "B"), 12);  // still bound to A
}

TEST(CellStoreTest, GuardedCellsRefusePlainWritesOnly) {
  FakeDocument doc;
  const CellId width = doc.cell("S", "Width");
  doc.store.setFormula(width, "Guard(2 in)");
  EXPECT_TRUE(doc.store.guarded(width));
  EXPECT_THROW(doc.store.setFormula(width, "3"), GuardedError);
  EXPECT_EQ(doc.store.formula(width), "Guard(2 in)");
  EXPECT_EQ(doc.store.value(width).number, 2);

  // The third argument lets a write through the guard. The guard belongs to the formula, so
  // replacing it with 3 also lifts it and the next plain write is accepted.
  doc.store.setFormula(width, "3", true);
  EXPECT_FALSE(doc.store.guarded(width));
  EXPECT_EQ(doc.store.value(width).number, 3);
  doc.store.setFormula(width, "4");
  EXPECT_EQ(doc.store.value(width).number, 4);
}

TEST(CellStoreTest, RemovedCellsMakeTheirDependentsRefErrors) {
  FakeDocument doc;
  doc.set("Other", "Width", "2");
  doc.set("S", "A", "Other!Width * 2");
  doc.set("S", "B", "A + 1");
  // A named the removed cell and becomes a Ref error; B gets the error by reading A. Giving A a
  // formula without that name clears both.
  doc.store.remove(doc.cell("Other", "Width"));
  EXPECT_EQ(doc.value("S", "A").error, ErrorKind::Ref);
  EXPECT_EQ(doc.value("S", "B").error, ErrorKind::Ref);
  doc.set("S", "A", "5");
  EXPECT_EQ(doc.number("S", "B"), 6);
}

TEST(CellStoreTest, RenamingAShapeRewritesTheFormulasThatNameIt) {
  FakeDocument doc;
  doc.set("Sheet.5", "Width", "2");
  doc.set("Sheet.5", "Height", "3");
  doc.set("Sheet.50", "Width", "10");
  // Probes how names are matched: Sheet.5 appears bare and also quoted in another letter case,
  // while Sheet.50 merely begins with the same characters. In B below, the first mention sits
  // inside a string literal and must survive the rename as text.
  doc.set("S", "A", "Sheet.5!Width + 'sheet.5'!Height * Sheet.50!Width");
  doc.set("S", "B", "\"Sheet.5!Width\" & Sheet.5!Width");
  doc.renameShape("Sheet.5", "My shape");
  EXPECT_EQ(doc.store.formula(doc.cell("S", "A")),
            "'My shape'!Width + 'My shape'!Height * Sheet.50!Width");
  EXPECT_EQ(doc.store.formula(doc.cell("S", "B")), "\"Sheet.5!Width\" & 'My shape'!Width");

  // The space in My shape needs quotes, and a name that can stand bare loses them again. Once
  // Width is 4, A is 4 + 3 * 10 = 34.
  doc.renameShape("My shape", "Sheet.7");
  EXPECT_EQ(doc.store.formula(doc.cell("S", "A")),
            "Sheet.7!Width + Sheet.7!Height * Sheet.50!Width");
  doc.set("Sheet.7", "Width", "4");
  EXPECT_EQ(doc.number("S", "A"), 34);
  doc.set("S", "C", doc.store.formula(doc.cell("S", "A")));  // the new text resolves
  EXPECT_EQ(doc.number("S", "C"), 34);
}

TEST(CellStoreTest, ACopiedFormulaNamesTheCellsOfItsNewPlace) {
  FakeDocument doc;
  doc.set("S", "Width", "2");
  doc.set("T", "Width", "5");
  doc.set("Sheet.5", "Width", "7");
  doc.set("S", "A", "Width * 3");
  doc.set("S", "B", "Sheet.5!Width + 1");
  doc.set("S", "G", "Guard(4)");
  doc.renameShape("Sheet.5", "Five");
  const struct {
    const char* from;
    const char* text;  // the formula copied
    double value;      // in T
  } cases[] = {{"A", "Width * 3", 15}, {"B", "Five!Width + 1", 8}, {"G", "Guard(4)", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    // A bare name binds to the shape that receives the copy, so Width * 3 reads T's 5 and gives
    // 15, while Five!Width still reads 7 and gives 8.
    doc.store.copyFormula(doc.cell("T", c.from), doc.cell("S", c.from));
    EXPECT_EQ(doc.store.formula(doc.cell("T", c.from)), c.text);
    EXPECT_EQ(doc.number("T", c.from), c.value);
  }
  doc.set("T", "Width", "6");
  EXPECT_EQ(doc.number("T", "A"), 18);
  EXPECT_EQ(doc.number("S", "A"), 6);
  // The copied Guard protects its new cell as well, and a copy counts as a plain write, so it is
  // refused.
  EXPECT_THROW(doc.store.copyFormula(doc.cell("T", "G"), doc.cell("S", "A")), GuardedError);
  EXPECT_EQ(doc.store.formula(doc.cell("T", "G")), "Guard(4)");
}

TEST(CellStoreTest, ACellNamedSeveralWaysInOneFormulaIsOnePrecedent) {
  FakeDocument doc;
  doc.alias("T", "Size", "X");
  doc.set("T", "X", "2");
  doc.set("T", "Y", "10");
  // The same cell in other letter cases, through another shape's name and through an alias.
  doc.set("S", "A", "T!X * 100 + t!x + T!Y + T!Size");
  doc.set("T", "Z", "X + x + T!X + Y");
  // Six mentions reach X and four reach Y: 6 * 2 + 4 * 10 = 52, and 6 * 3 + 40 = 58 once X is 3.
  doc.set("S", "Many", "T!X + T!Y + T!X + t!y + T!Size + T!X + T!Y + T!X + T!Y + T!X");
  EXPECT_EQ(doc.number("S", "A"), 214);
  EXPECT_EQ(doc.number("T", "Z"), 16);
  EXPECT_EQ(doc.number("S", "Many"), 52);

  doc.set("T", "X", "3");
  EXPECT_EQ(doc.number("S", "A"), 316);
  EXPECT_EQ(doc.number("T", "Z"), 19);
  EXPECT_EQ(doc.number("S", "Many"), 58);
  EXPECT_EQ(doc.store.evaluationCount(), 4u);  // X, A, Z and Many once each

  doc.renameShape("T", "U");
  // The rename touches the shape part alone: t!x becomes U!x with its small x, and bare names in Z
  // stay bare.
  EXPECT_EQ(doc.store.formula(doc.cell("S", "A")), "U!X * 100 + U!x + U!Y + U!Size");
  EXPECT_EQ(doc.store.formula(doc.cell("U", "Z")), "X + x + U!X + Y");
  doc.store.remove(doc.cell("U", "X"));
  EXPECT_EQ(doc.value("S", "A").error, ErrorKind::Ref);
  EXPECT_EQ(doc.value("U", "Z").error, ErrorKind::Ref);
}

TEST(CellStoreTest, CellsRewrittenOftenStayBoundToWhatTheyName) {
  FakeDocument doc;
  doc.set("S", "A", "1");
  doc.set("S", "B", "10");
  doc.set("S", "C", "100");
  for (int i = 0; i < 20000; ++i) {  // lists that grow and shrink leave room behind
    doc.set("S", "X", i % 2 ? "A" : "A + B + C");
    if (i == 5000) doc.set("S", "Y", "B * 2 + C");  // behind room left, moved when it is taken
  }
  // From here X reads C and A but not B, so the later write to B must recompute Y alone: 20 * 2 +
  // 100 = 140.
  doc.set("S", "X", "C - A");
  doc.set("S", "A", "2");
  EXPECT_EQ(doc.number("S", "X"), 98);
  doc.set("S", "B", "20");
  EXPECT_EQ(doc.number("S", "Y"), 140);
  EXPECT_EQ(doc.store.evaluationCount(), 2u);  // B and Y: X no longer names B
}

TEST(CellStoreTest, ABatchResolvesForwardAndRecalculatesOnceAtTheEnd) {
  FakeDocument doc;
  for (const char* name : {"A", "B"}) doc.cell("S", name);
  doc.store.beginBatch();
  doc.set("S", "B", "A * 2");
  doc.set("S", "A", "3");
  EXPECT_TRUE(doc.changes.empty());
  // The batch holds back values as well as reports, so B still reads 0 although both formulas are
  // in place.
  EXPECT_EQ(doc.number("S", "B"), 0);
  doc.store.endBatch();
  EXPECT_EQ(doc.number("S", "B"), 6);
  ASSERT_EQ(doc.changes.size(), 1u);
  EXPECT_THROW(doc.store.endBatch(), std::logic_error);
}

TEST(CellStoreTest, ABatchThatBuiltADocumentComputesEveryCellOnceInOrder) {
  FakeDocument doc;
  constexpr int kChain = 100000;  // deep enough that a recursive walk would overflow the stack
  std::vector<CellId> chain;
  for (int i = 0; i < kChain; ++i) chain.push_back(doc.cell("S", "X" + std::to_string(i)));
  for (const char* name : {"A", "B", "Behind", "Self", "Act", "Copy"}) doc.cell("S", name);
  doc.store.beginBatch();
  for (int i = kChain - 1; i > 0; --i) {  // dependents before their precedents
    doc.store.setFormula(chain[i], "X" + std::to_string(i - 1) + " + 1");
  }
  doc.set("S", "X0", "1");
  doc.set("S", "Behind", "A * 2");
  doc.set("S", "A", "B + 1");
  doc.set("S", "B", "A + 1");
  doc.set("S", "Self", "Self + 1");
  doc.set("S", "Act", "DOCMD(1) + 5");
  doc.store.setEventCell(doc.cell("S", "Act"), true);
  // Copy's SETF replaces the 1 in X0 with 7, which calls for another pass over the chain: the last
  // cell ends at 7 + 99999, which is kChain + 6.
  doc.set("S", "Copy", "SETF(\"X0\", 7)");
  doc.store.endBatchComputingAll();

  EXPECT_EQ(doc.store.value(chain.back()).number, kChain + 6);  // after the SETF pass
  for (const char* name : {"A", "B", "Behind", "Self"}) {
    EXPECT_EQ(doc.value("S", name).error, ErrorKind::Circ) << name;
  }
  EXPECT_EQ(doc.number("S", "Act"), 0);  // event cells wait for their trigger
  EXPECT_TRUE(doc.commands.empty());
  EXPECT_THROW(doc.store.endBatchComputingAll(), std::logic_error);
}

TEST(CellStoreTest, EventCellsRunOnlyWhenTriggered) {
  FakeDocument doc;
  const CellId action = doc.cell("G", "Actions.Action");
  const CellId dblClick = doc.cell("G", "EventDblClick");
  doc.store.setEventCell(action, true);
  doc.store.setEventCell(dblClick, true);
  doc.store.setFormula(action, "DOCMD(1312)");
  doc.store.setFormula(dblClick, "OPENTEXTWIN()");
  // An ordinary cell still computes a formula that holds DOCMD, taking 0 as the call's value, but
  // issues no command.
  doc.set("G", "Plain", "DOCMD(5) + 1");
  EXPECT_TRUE(doc.commands.empty());
  EXPECT_EQ(doc.number("G", "Plain"), 1);

  doc.store.trigger(action);
  doc.store.trigger(dblClick);
  ASSERT_EQ(doc.commands.size(), 2u);
  EXPECT_EQ(doc.commands[0].from, action);
  EXPECT_EQ(doc.commands[0].function, "DOCMD");
  ASSERT_EQ(doc.commands[0].args.size(), 1u);
  EXPECT_EQ(doc.commands[0].args[0].number, 1312);
  EXPECT_EQ(doc.commands[1].function, "OPENTEXTWIN");
  EXPECT_TRUE(doc.commands[1].args.empty());
}

class SizeFeedbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Height", "Prop.Height", "User.Calculate_Height"}) doc.cell("G", name);
    doc.set("G", "Height", "0.5");
    doc.set("G", "Prop.Height", "Height");
    // This closes a loop through SETF instead of a reference: Height feeds Prop.Height, and the
    // user cell writes Prop.Height back into Height. It settles because writing back an equal
    // value changes nothing.
    doc.set("G", "User.Calculate_Height", "DEPENDSON(Prop.Height) + SETF(\"Height\", Prop.Height)");
    doc.set("M", "Height", "G!Height * .5");
  }
  FakeDocument doc;
};

TEST_F(SizeFeedbackTest, ResizingTheGroupUpdatesThePropertyAndSettles) {
  doc.set("G", "Height", "0.7");
  EXPECT_DOUBLE_EQ(doc.number("G", "Prop.Height"), 0.7);
  EXPECT_EQ(doc.store.formula(doc.cell("G", "Height")), "0.7");
  EXPECT_DOUBLE_EQ(doc.number("M", "Height"), 0.35);
  // the write itself, the property, the user cell and the member: no further pass
  EXPECT_EQ(doc.store.evaluationCount(), 4u);
}

TEST_F(SizeFeedbackTest, EditingThePropertyResizesTheGroupInOneExtraPass) {
  // The typed value replaces the reference to Height, so the property no longer follows the group.
  // SETF then writes the value with its unit, which is why Height's text becomes 3 in; M follows
  // with 3 * .5.
  doc.set("G", "Prop.Height", "3 in");
  EXPECT_EQ(doc.store.formula(doc.cell("G", "Height")), "3 in");
  EXPECT_DOUBLE_EQ(doc.number("G", "Height"), 3);
  EXPECT_DOUBLE_EQ(doc.number("M", "Height"), 1.5);
  // first pass: the property and the user cell; the extra pass: Height and the member
  EXPECT_EQ(doc.store.evaluationCount(), 4u);
}

TEST(CellStoreTest, SetfFeedbackThatNeverSettlesIsCutOff) {
  FakeDocument doc;
  for (const char* name : {"Y", "X"}) doc.cell("S", name);
  doc.set("S", "Y", "0");
  // X reads the cell it writes, so a pass raises Y by one and makes X stale again. The assertions
  // bound the result without fixing the number of passes: Y must have moved at least once, and the
  // calculation must have stopped by 100.
  doc.set("S", "X", "SETF(\"Y\", Y + 1)");
  const double y = doc.number("S", "Y");
  EXPECT_GE(y, 1);
  EXPECT_LE(y, 100);
}

}  // namespace
}  // namespace dvn::formula::test
