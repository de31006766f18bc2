/*
 * Checks the routines that add scratch, custom property and user rows to a shape by reading back
 * the formulas and values of the cells they wrote. SetUp draws a new rectangle from (1, 1) to (2,
 * 2) before a test runs, so Width and Height are both 1 and the expected values follow from that.
 * Rows added by one test stay on that test's own shape.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Shape.h"
#include "stackwell/build/NumberText.h"
#include "stackwell/build/RowRoutines.h"
#include "tests/stackwell/build/BuildFixture.h"

namespace dvn::stackwell {
namespace {

using testing::BuildTest;
using testing::FormulaOf;
using testing::ValueOf;

class RowRoutinesTest : public BuildTest {
 protected:
  void SetUp() override {
    BuildTest::SetUp();
    shape = drawRectangle(1, 1, 2, 2);
  }
  api::ShapePtr shape;
};

TEST_F(RowRoutinesTest, ScratchRowsAppendOrInsertAndRefuseOtherPositions) {
  EXPECT_EQ(AddScratchRow(shape, 0), -1);
  EXPECT_EQ(AddScratchRow(shape, -1), -1);
  // A refused position must not leave an empty section behind.
  EXPECT_FALSE(shape->SectionExists(api::section::Scratch, 1));
  EXPECT_EQ(AddScratchRow(shape, -2), 1);
  EXPECT_EQ(AddScratchRow(shape, -2), 2);
  testing::SetFormula(shape, "Scratch.A1", "7");
  EXPECT_EQ(AddScratchRow(shape, 1), 1);  // before the first row
  // The insertion moves the row holding 7 from place 1 to place 2.
  EXPECT_EQ(FormulaOf(shape, "Scratch.A2"), "7");
  EXPECT_EQ(shape->RowCount(api::section::Scratch), 3);
}

TEST_F(RowRoutinesTest, CustomPropertyRowCreatesTheSectionAndFillsItsCells) {
  ASSERT_FALSE(shape->SectionExists(api::section::Prop, 1));
  const CustomPropertyRow row{
      "Spacing", "\"Spacing\"", "\"Enter it.\"", "2", "\"0.### u\"", "Height*.5", ""};
  EXPECT_TRUE(AddCustomPropertyRow(shape, row));
  EXPECT_EQ(FormulaOf(shape, "Prop.Spacing.Label"), "\"Spacing\"");
  EXPECT_EQ(FormulaOf(shape, "Prop.Spacing.Prompt"), "\"Enter it.\"");
  EXPECT_EQ(FormulaOf(shape, "Prop.Spacing.Type"), "2");
  EXPECT_EQ(FormulaOf(shape, "Prop.Spacing.Format"), "\"0.### u\"");
  EXPECT_EQ(FormulaOf(shape, "Prop.Spacing"), "Height*.5");
  EXPECT_DOUBLE_EQ(ValueOf(shape, "Prop.Spacing"), 0.5);
}

TEST_F(RowRoutinesTest, CustomPropertyRowKeepsWhatWasWrittenBeforeAFailure) {
  const CustomPropertyRow row{"Size", "\"Size\"", "\"Prompt\"", "2", "NoSuchCell*2", "Width", ""};
  // The format names an unknown cell, so writing stops there: label and type are already in, and
  // the value cell stays empty.
  EXPECT_FALSE(AddCustomPropertyRow(shape, row));
  EXPECT_EQ(FormulaOf(shape, "Prop.Size.Label"), "\"Size\"");
  EXPECT_EQ(FormulaOf(shape, "Prop.Size.Type"), "2");
  EXPECT_EQ(FormulaOf(shape, "Prop.Size"), "");
}

TEST_F(RowRoutinesTest, UserRowHoldsValueAndPrompt) {
  EXPECT_TRUE(AddUserRow(shape, "Twice", "Width*2", "\"Twice the width\""));
  EXPECT_EQ(FormulaOf(shape, "User.Twice.Prompt"), "\"Twice the width\"");
  EXPECT_DOUBLE_EQ(ValueOf(shape, "User.Twice"), 2);
  // The unclosed parenthesis can't be read as a formula, so the routine reports failure.
  EXPECT_FALSE(AddUserRow(shape, "Broken", "Width*(", "\"\""));
}

// The number texts of the formulas, exponent forms included, read back as the same numbers.
TEST_F(RowRoutinesTest, HostReadsEveryNumberText) {
  AddScratchRow(shape, -2);
  for (const double value : {1.0 / 3, -0.5, 1e-7, -2.5e20, 0.0}) {
    testing::SetFormula(shape, "Scratch.X1", ("1*" + NumberText(value)).toStdString());
    // The tolerance is relative: 1e-7 is held to 1e-21, and 0.0 must come back exactly.
    EXPECT_NEAR(ValueOf(shape, "Scratch.X1"), value, std::abs(value) * 1e-14) << value;
  }
  // Two thirds as a float is about 2e-8 off the double, which the tolerance of 1e-7 allows for.
  testing::SetFormula(shape, "Scratch.Y1", ("1*" + SingleNumberText(2.0f / 3)).toStdString());
  EXPECT_NEAR(ValueOf(shape, "Scratch.Y1"), 2.0 / 3, 1e-7);
}

}  // namespace
}  // namespace dvn::stackwell
