/*
 * Builds extendable shapes from drawn pieces and compares the formulas written into the group's
 * and the pieces' cells as exact text, so spaces, letter case and number format count. A test
 * records pieces and options with choose, runs buildExtendable and then reads cells of the pieces
 * or of the page's top shape, which is the new group. Scratch cells link the shapes: the group
 * scales the spacings in its own, and the pieces refer to them and to one another by sheet name.
 * Two derived fixtures change the locale's separators, and the last test also checks values after
 * a resize.
 */
#include <gtest/gtest.h>

#include "host/api/Shape.h"
#include "stackwell/NumberedTexts.h"
#include "tests/stackwell/build/ExtendFixture.h"

namespace dvn::stackwell {
namespace {

using testing::ExtendKind;
using testing::ExtendTest;
using testing::FormulaOf;
using testing::Pieces;
using testing::SetFormula;

std::string Name(const api::ShapePtr& shape) {
  return shape->Name();
}

// A static end 2 x 1 in. beside a stretchable piece 2 x 1.5 in.: the group is 1.5 in. high.
TEST_F(ExtendTest, TwoPieceHorizontalFormulas) {
  const Pieces pieces{drawRectangle(3, 1, 5, 2), drawRectangle(1, 1, 3, 2.5), nullptr};
  // A two-piece horizontal shape has one gap, on the right, and takes it from the second text: 0.5
  // in. here, not 0.25.
  choose({false, false}, pieces, "0.25 in.", "0.5 in.");
  ASSERT_TRUE(buildExtendable());
  const api::ShapePtr group = testing::TopShape(page);
  const std::string G = Name(group);
  const std::string S = Name(pieces.firstEnd);
  EXPECT_EQ(S, "Sheet." + std::to_string(pieces.firstEnd->ID()));
  // The end is 2 in. wide and 1 in. high, so its width follows its height by the ratio 2 / 1.
  EXPECT_EQ(FormulaOf(pieces.firstEnd, "Width"), "GUARD(Height * 2)");
  EXPECT_EQ(FormulaOf(pieces.firstEnd, "PinX"), "GUARD(" + G + "!width*1)");
  EXPECT_EQ(FormulaOf(pieces.firstEnd, "LocPinX"), "Width * 1");
  EXPECT_EQ(FormulaOf(group, "Prop.Right_Spacing"), "0.5 in.");
  EXPECT_EQ(FormulaOf(group, "Prop.Right_Spacing.Label"), "\"Right Spacing\"");
  EXPECT_EQ(FormulaOf(group, "Scratch.B1"), "Prop.Right_Spacing");
  // The divisor is the group's height when built, so the spacing grows with the group: at 3 in.
  // high it is 3 / 1.5 * 0.5 = 1 in.
  EXPECT_EQ(FormulaOf(group, "Scratch.Y1"), "(Height/ 1.5)*Scratch.B1");
  EXPECT_EQ(FormulaOf(group, "Scratch.D1"), "\"Extend-o\"");
  EXPECT_EQ(FormulaOf(group, "EventDblClick"), "OPENTEXTWIN()");
  EXPECT_EQ(FormulaOf(group, "Actions.Menu"), "\"Configure...\"");
  EXPECT_EQ(FormulaOf(group, "User.Calculate_Width"),
            "DEPENDSON(Prop.Width) + SETF(\"Width\", Prop.Width)");
  EXPECT_EQ(FormulaOf(group, "User.Calculate_Height.Prompt"), '"' + Text(244).toStdString() + '"');
  const api::ShapePtr& middle = pieces.stretchable;
  EXPECT_EQ(FormulaOf(middle, "Scratch.X1"), S + "!PinX");
  // A1 is a switch on the room that is left: 1 while there is some, otherwise a millionth, which
  // shrinks the piece to almost nothing but not to an exact zero.
  EXPECT_EQ(FormulaOf(middle, "Scratch.A1"), "If(Scratch.C1<= Scratch.D1+Scratch.B1,0.000001,1)");
  EXPECT_EQ(FormulaOf(middle, "Scratch.B1"), G + "!Scratch.Y1");
  EXPECT_EQ(FormulaOf(middle, "Width"), "GUARD((Scratch.C1-Scratch.D1-Scratch.B1)*Scratch.A1)");
  EXPECT_EQ(FormulaOf(middle, "LocPinX"), "GUARD(Width*0)");
}

TEST_F(ExtendTest, StaticEndRatioIsSinglePrecision) {
  // The end is 1 in. wide and 3 in. high. Its ratio of one third is written with seven digits and
  // no leading zero, which the exact comparison depends on.
  const Pieces pieces{drawRectangle(3, 1, 4, 4), drawRectangle(1, 1, 3, 2), nullptr};
  choose({false, false}, pieces);
  ASSERT_TRUE(buildExtendable());
  EXPECT_EQ(FormulaOf(pieces.firstEnd, "Width"), "GUARD(Height * .3333333)");
}

TEST_F(ExtendTest, TwoPieceVerticalHasNoTypeMarker) {
  const ExtendKind kind{false, true};
  const Pieces pieces = drawPieces(kind);
  choose(kind, pieces, "0.25 in.", "0.5 in.");
  ASSERT_TRUE(buildExtendable());
  const api::ShapePtr group = testing::TopShape(page);
  EXPECT_EQ(FormulaOf(group, "Scratch.D1"), "");
  // Unlike the horizontal two-piece shape, this one takes its only spacing from the first text.
  EXPECT_EQ(FormulaOf(group, "Prop.Top_Spacing"), "0.25 in.");
  EXPECT_EQ(FormulaOf(group, "Scratch.B1"), "Prop.Top_Spacing");
  EXPECT_EQ(FormulaOf(group, "Scratch.Y1"), "(Width/ 1)*Scratch.B1");
  // The sample's end is 0.5 in. long and 1 in. across, which gives the ratio .5.
  EXPECT_EQ(FormulaOf(pieces.firstEnd, "Height"), "GUARD(Width * .5)");
  EXPECT_EQ(FormulaOf(pieces.firstEnd, "PinY"), "GUARD(" + Name(group) + "!height*1)");
}

struct SpacingCase {
  ExtendKind kind;
  const char* firstRow;   // holds the first spacing text
  const char* secondRow;  // holds the second
  const char* scratchA;   // the group's A1 and X1: the second end's spacing
  const char* scratchB;   // B1 and Y1: the first end's
};

// It has to stand in the namespace of SpacingCase, where GoogleTest looks it up by argument type
// to name a failing case.
void PrintTo(const SpacingCase& c, std::ostream* out) {
  PrintTo(c.kind, out);
}

class ExtendSpacingTest : public ExtendTest, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(ExtendSpacingTest, SpacingTextsGoToTheirSides) {
  const SpacingCase& c = GetParam();
  // The first text belongs to the left or top side. Top is the first end's side but left is the
  // second end's, so 0.5 in. reaches Scratch.A1 in the horizontal case and Scratch.B1 in the
  // vertical one.
  choose(c.kind, drawPieces(c.kind), "0.5 in.", "0.25 in.");
  ASSERT_TRUE(buildExtendable());
  const api::ShapePtr group = testing::TopShape(page);
  EXPECT_EQ(FormulaOf(group, std::string("Prop.") + c.firstRow), "0.5 in.");
  EXPECT_EQ(FormulaOf(group, std::string("Prop.") + c.secondRow), "0.25 in.");
  EXPECT_EQ(FormulaOf(group, "Scratch.A1"), std::string("Prop.") + c.scratchA);
  EXPECT_EQ(FormulaOf(group, "Scratch.B1"), std::string("Prop.") + c.scratchB);
  const std::string cross = c.kind.vertical ? "Width" : "Height";
  // The sample's pieces are 1 in. across, hence the divisor 1 in both directions.
  EXPECT_EQ(FormulaOf(group, "Scratch.X1"), "(" + cross + "/ 1)*Scratch.A1");
  EXPECT_EQ(FormulaOf(group, "Scratch.Y1"), "(" + cross + "/ 1)*Scratch.B1");
}

INSTANTIATE_TEST_SUITE_P(
    Sides, ExtendSpacingTest,
    ::testing::Values(
        SpacingCase{
            {true, false}, "Left_Spacing", "Right_Spacing", "Left_Spacing", "Right_Spacing"},
        SpacingCase{
            {true, true}, "Top_Spacing", "Bottom_Spacing", "Bottom_Spacing", "Top_Spacing"}));

// Scratch rows the pieces already have: the new row's number is in every reference.
TEST_F(ExtendTest, ScratchRowNumbersFollowThePiecesOwnRows) {
  const ExtendKind kind{true, false};
  const Pieces pieces = drawPieces(kind);
  // One row of its own makes the second end's new row number 2; the two rows added to the
  // stretchable piece make its new row number 3.
  pieces.secondEnd->AddRow(6, -2, 0);
  pieces.stretchable->AddRow(6, -2, 0);
  pieces.stretchable->AddRow(6, -2, 0);
  choose(kind, pieces);
  ASSERT_TRUE(buildExtendable());
  const api::ShapePtr group = testing::TopShape(page);
  const std::string G = Name(group);
  EXPECT_EQ(FormulaOf(pieces.secondEnd, "Scratch.C2"), Name(pieces.firstEnd) + "!Width");
  EXPECT_EQ(FormulaOf(pieces.secondEnd, "Scratch.D2"), G + "!Width");
  // D2 is the group's width and C2 the first end's. In a group 0.5 in. wide with two ends of 0.5
  // in., the second end moves to 0.5 - 1 = -0.5, clear of the first.
  EXPECT_EQ(FormulaOf(pieces.secondEnd, "PinX"),
            "GUARD(IF(Scratch.D2<Width+Scratch.C2,Scratch.D2-(Width+Scratch.C2),0))");
  EXPECT_EQ(FormulaOf(pieces.stretchable, "Scratch.A3"),
            "If(Scratch.D3<=(Scratch.B3+Scratch.C3+Scratch.X3+Scratch.Y3),0.000001,1)");
  // With PinX at 0, a local pin this far to the left of the piece makes the piece start at B3 +
  // X3.
  EXPECT_EQ(FormulaOf(pieces.stretchable, "LocPinX"), "GUARD(-(Scratch.B3+Scratch.X3))");
  EXPECT_EQ(
      FormulaOf(pieces.stretchable, "PinX"),
      "GUARD(IF(Scratch.A3<1,-(Scratch.B3/2+Scratch.X3)+" + Name(pieces.secondEnd) + "!PinX,0))");
}

class SemicolonExtendTest : public ExtendTest {
 protected:
  SemicolonExtendTest() : ExtendTest(formula::Locale{';', '.'}) {}
};

TEST_F(SemicolonExtendTest, FormulasUseTheUsersListSeparator) {
  const ExtendKind kind{false, false};
  choose(kind, drawPieces(kind));
  ASSERT_TRUE(buildExtendable());
  // Only the list separator changes; the number keeps its decimal point, as this locale asks.
  EXPECT_EQ(FormulaOf(state.SecondPiece, "Scratch.A1"),
            "If(Scratch.C1<= Scratch.D1+Scratch.B1;0.000001;1)");
  EXPECT_EQ(FormulaOf(testing::TopShape(page), "User.Calculate_Height"),
            "DEPENDSON(Prop.Height) + SETF(\"Height\"; Prop.Height)");
}

class DecimalCommaExtendTest : public ExtendTest {
 protected:
  DecimalCommaExtendTest() : ExtendTest(formula::Locale{';', ','}) {}
};

// The stretchable piece, half the group's height, keeps its share: its height formula, read
// with a decimal comma, goes back into the host intact.
TEST_F(DecimalCommaExtendTest, StretchablePieceKeepsItsCrossSizeFormula) {
  // The group is 2.5 in. wide and 1 in. high, the static end 0.5 x 1 in. and the stretchable piece
  // 0.5 in. high.
  const Pieces pieces{drawRectangle(3, 1, 3.5, 2), drawRectangle(1, 1.25, 3, 1.75), nullptr};
  choose({false, false}, pieces, "0,25 in.", "0,125 in.");
  ASSERT_TRUE(buildExtendable());
  EXPECT_TRUE(messages().empty());
  const api::ShapePtr group = testing::TopShape(page);
  EXPECT_DOUBLE_EQ(testing::ValueOf(pieces.stretchable, "Height"), 0.5);
  group->ResizeAsUser(5, 2);
  EXPECT_DOUBLE_EQ(testing::ValueOf(pieces.stretchable, "Height"), 1);
  // At double the height the end is 1 in. wide and the second text's 0.125 in. has become 0.25
  // in., which leaves 3.75 in. for the piece.
  EXPECT_NEAR(testing::ValueOf(pieces.stretchable, "Width"), 5 - 1 - 0.25, 1e-6);
}

}  // namespace
}  // namespace dvn::stackwell
