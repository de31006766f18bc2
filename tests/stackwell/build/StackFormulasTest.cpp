/*
 * Pins down the exact formula texts a stack build writes into the group, the base shape, the
 * copies and the label. Lengths given as options appear in them as shares of the group's width or
 * height, which is what lets a stack follow its group when resized. The tests build with small,
 * round sizes, so the shares can be worked out by hand. A last test builds with a semicolon as
 * list separator and expects it in the formulas.
 */
#include <gtest/gtest.h>

#include "host/api/Shape.h"
#include "tests/stackwell/build/StackFixture.h"

namespace dvn::stackwell {
namespace {

using testing::FormulaOf;
using testing::Stack;
using testing::StackOptions;
using testing::StackTest;

std::string S(const QString& text) {
  return text.toStdString();
}

// N = 3, W = 1, H = 0.5, s = 0.5, d = 0.25: the stack is 4.5 in. long.
TEST_F(StackTest, FixedHorizontalFormulasOfTheExample) {
  const Stack stack = buildFrom(
      drawSource(), {.fixed = true, .count = 3, .spacing = "0.5 in.", .scattering = "0.25 in."});
  ASSERT_TRUE(stack.group);
  const std::string G = S(stack.G());
  // One shape with its spacing takes 1.5 in., three take 4.5 in. The spacing's share is 0.5 / 4.5
  // = .111 of the width, and a shape's is 1 / 4.5 = .222. The scattering is taken from the height:
  // 0.25 / 0.5 = .5.
  EXPECT_EQ(FormulaOf(stack.group, "Scratch.A1"), "Width* .111111111111111");
  EXPECT_EQ(FormulaOf(stack.group, "Scratch.B1"), "Height* .5");
  EXPECT_EQ(FormulaOf(stack.group, "Scratch.C1"), "1");
  EXPECT_EQ(FormulaOf(stack.base, "Width"), G + "!Width* .222222222222222");
  EXPECT_EQ(FormulaOf(stack.base, "PinX"), "Guard(" + G + "!Width*.0 + Scratch.C1/2)");
  // Unflipped, FlipX is 0 and the pin sits on the left edge, so PinX is where the shape starts.
  // Flipped, it is 1 and the pin moves to the other edge.
  EXPECT_EQ(FormulaOf(stack.base, "LocPinX"), "Width*FlipX");
  // Copy k starts after k shapes and k + 1/2 spacings. For copy 1 that is 4.5 * .222 * 1 + 0.5 *
  // 1.5 = 1.75 in., and for copy 2 it is 2 + 1.25 = 3.25 in.
  EXPECT_EQ(FormulaOf(stack.copies[0], "PinX"),
            "Guard(" + G + "!Width* .222222222222222*1+ Scratch.C1*1.5)");
  EXPECT_EQ(FormulaOf(stack.copies[1], "PinX"),
            "Guard(" + G + "!Width* .222222222222222*2+ Scratch.C1*2.5)");
  // Odd copies are shifted by the scattering and even ones stay on the middle line.
  EXPECT_EQ(FormulaOf(stack.copies[0], "PinY"), "Guard(" + G + "!Height*.5+Scratch.D1)");
  EXPECT_EQ(FormulaOf(stack.copies[1], "PinY"), G + "!Height*.5");
  // The base shape fetches the group's spacing and scattering into its own scratch cells, which
  // its other formulas then name without the group's prefix.
  EXPECT_EQ(FormulaOf(stack.base, "Scratch.C1"), G + "!Scratch.A1");
  EXPECT_EQ(FormulaOf(stack.base, "Scratch.D1"), G + "!Scratch.B1");
  EXPECT_EQ(FormulaOf(stack.group, "Scratch.D1"), "\"Stack\"");
  EXPECT_EQ(FormulaOf(stack.group, "EventDblClick"), "OPENTEXTWIN()");
  // The label is at least as wide as the group and grows when its text needs more room.
  EXPECT_EQ(FormulaOf(stack.label, "Width"), "Guard(Max(TEXTWIDTH(TheText)," + G + "!Width))");
}

TEST_F(StackTest, ZeroSpacingGivesAZeroShare) {
  const Stack stack = buildFrom(drawSource(), {.fixed = true, .count = 3});
  ASSERT_TRUE(stack.group);
  EXPECT_EQ(FormulaOf(stack.group, "Scratch.A1"), "Width* 0");
}

// Scratch rows the source already has push the base shape's row further down.
TEST_F(StackTest, BaseShapeScratchRowFollowsTheSourcesRows) {
  const api::ShapePtr source = drawSource();
  source->AddRow(6, -2, 0);
  source->AddRow(6, -2, 0);
  const Stack stack = buildFrom(source, {.vertical = true, .count = 2});
  ASSERT_TRUE(stack.group);
  const std::string G = S(stack.G());
  // The source brings two rows, so the build's first row on the base shape is row 3, and the
  // copy's position is read from row 4.
  EXPECT_EQ(FormulaOf(stack.base, "Scratch.C3"), G + "!Scratch.A1");
  EXPECT_EQ(FormulaOf(stack.base, "Height"), "Guard(Scratch.B3)");
  EXPECT_EQ(FormulaOf(stack.copies[0], "PinY"), "Guard(Scratch.Y4)");
}

TEST_F(StackTest, VariableStackCarriesItsPropertiesUserCellAndAction) {
  const Stack stack =
      buildFrom(drawSource(), {.count = 2, .spacing = "0.25 in.", .scattering = "0.125 in."});
  ASSERT_TRUE(stack.group);
  const api::ShapePtr& group = stack.group;
  EXPECT_EQ(FormulaOf(group, "Prop.Height"), "Height");
  EXPECT_EQ(FormulaOf(group, "Prop.Height.Label"), "\"Height\"");
  // The height of 0.5 in. is the measure here: 0.25 / 0.5 = .5 for the spacing, 0.125 / 0.5 = .25
  // for the scattering and 1 / 0.5 = 2 for the width of a shape.
  EXPECT_EQ(FormulaOf(group, "Prop.Spacing"), "Height* .5");
  EXPECT_EQ(FormulaOf(group, "Prop.Spacing.Prompt"),
            "\"Enter the spacing between shapes in the group.\"");
  EXPECT_EQ(FormulaOf(group, "Prop.Scattering"), "Height* .25");
  EXPECT_EQ(FormulaOf(group, "Prop.Back_Color"), "\"White\"");
  EXPECT_EQ(FormulaOf(group, "Prop.Back_Color.Type"), "1");
  EXPECT_EQ(FormulaOf(group, "Scratch.X1"), "Height* 2");
  // LOOKUP turns the chosen colour name into its place in the format's list, counted from 0.
  EXPECT_EQ(FormulaOf(group, "Scratch.C1"),
            "LOOKUP(Prop.Back_Color.Value, Prop.Back_Color.Format)");
  // The property follows the group's height until it is edited. A change to it then makes SETF
  // write the new value back into Height, so the two stay linked both ways.
  EXPECT_EQ(FormulaOf(group, "User.Calculate_Height"),
            "DEPENDSON(Prop.Height) + SETF(\"Height\", Prop.Height)");
  EXPECT_EQ(FormulaOf(group, "Actions.Action"), "DOCMD(1312)");
  EXPECT_EQ(FormulaOf(group, "Actions.Menu"), "\"Configure...\"");
  EXPECT_EQ(FormulaOf(group, "Actions.Prompt"),
            "\"Set the custom properties for the selected shape.\"");
}

class SemicolonStackTest : public StackTest {
 protected:
  // The list separator differs from the default tests while the decimal point stays, so a
  // difference in the texts comes from the separator alone.
  SemicolonStackTest() : StackTest(formula::Locale{';', '.'}) {}
};

TEST_F(SemicolonStackTest, FormulasUseTheUsersListSeparator) {
  const Stack stack = buildFrom(drawSource(), {.count = 2, .spacing = "0.25 in."});
  ASSERT_TRUE(stack.group);
  const std::string G = S(stack.G());
  EXPECT_EQ(FormulaOf(stack.group, "Scratch.C1"),
            "LOOKUP(Prop.Back_Color.Value; Prop.Back_Color.Format)");
  EXPECT_EQ(FormulaOf(stack.group, "User.Calculate_Height"),
            "DEPENDSON(Prop.Height) + SETF(\"Height\"; Prop.Height)");
  // A copy narrower than a full shape is a hidden one and is put at half a shape's length.
  // Otherwise copy 1 starts at (1 + 0.25) * 1 + 0.25 / 2 = 1.375 in.
  EXPECT_EQ(FormulaOf(stack.copies[0], "PinX"),
            "Guard(IF(Width<Scratch.A1;Scratch.A1*.5;(Scratch.A1+Scratch.C1)*1+Scratch.C1/2))");
  EXPECT_EQ(FormulaOf(stack.label, "Width"), "Guard(Max(TEXTWIDTH(TheText);" + G + "!Width))");
  EXPECT_EQ(FormulaOf(stack.label, "Height"), "Guard(Max(TEXTHEIGHT(TheText;Width);.25in))");
}

}  // namespace
}  // namespace dvn::stackwell
