/*
 * Runs the formulas of stretchable group shapes end to end: a table of cells is written, then the
 * group is resized and the positions and sizes of its members are read back. Scratch cells carry
 * the group's size and spacing to the stretchable piece, which works out whether any length is
 * left beside or between the ends. If so it fills that length; if not, its size is multiplied by
 * 0.000001 and it is moved to the centre of an end. Four layouts are covered: one or two fixed
 * ends, each horizontally and vertically.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/formula/Locale.h"
#include "tests/host/formula/FakeDocument.h"

namespace dvn::formula::test {
namespace {

// Extendable shapes: group Sheet.1, stretchable piece Sheet.2, first end Sheet.3, second end
// Sheet.4. Each member's size across the stretch direction is the group-relative formula the
// host gives a grouped shape; the rest is written as the extendable build writes it.
struct Write {
  const char* shape;
  const char* cell;
  // Owned text, because one row's formula is the result of toUniversal and not a literal.
  std::string formula;
};

// Makes all cells before writing any formula, because rows may name cells further down the list
// and an unknown name is refused. The writes recalculate one by one, so half-built states occur;
// errors are therefore looked for after the last row and not in between.
void build(FakeDocument& doc, const std::vector<Write>& writes) {
  for (const Write& w : writes) doc.cell(w.shape, w.cell);
  for (const Write& w : writes) {
    SCOPED_TRACE(std::string(w.shape) + "!" + w.cell + " = " + w.formula);
    doc.set(w.shape, w.cell, w.formula);
  }
  for (const Write& w : writes) {
    EXPECT_FALSE(doc.value(w.shape, w.cell).isError()) << w.shape << "!" << w.cell;
  }
}

// The rows name Width and Height of Sheet.1 but do not supply them, so a caller has to add both or
// the first row is refused. The Calculate cells react to their property and push it into the
// group's size, which is how typing into a property resizes the group.
std::vector<Write> groupRows() {
  return {
      {"Sheet.1", "Prop.Width", "Width"},
      {"Sheet.1", "Prop.Height", "Height"},
      {"Sheet.1", "User.Calculate_Width", "DEPENDSON(Prop.Width) + SETF(\"Width\", Prop.Width)"},
      {"Sheet.1", "User.Calculate_Height",
       "DEPENDSON(Prop.Height) + SETF(\"Height\", Prop.Height)"},
      {"Sheet.1", "Actions.Action", "DOCMD(1312)"},
      {"Sheet.1", "Actions.Menu", "\"Configure...\""},
      {"Sheet.1", "Actions.Prompt", "\"Set the custom properties for the selected shape.\""},
      {"Sheet.1", "EventDblClick", "OPENTEXTWIN()"},
  };
}

// Appends after the shared rows and keeps both orders; the first list is taken by value, so the
// caller's own is left as it was.
std::vector<Write> with(std::vector<Write> writes, const std::vector<Write>& more) {
  writes.insert(writes.end(), more.begin(), more.end());
  return writes;
}

TEST(TwoPieceExtendable, HorizontalStretchesBetweenTheGroupEdgeAndTheStaticEnd) {
  FakeDocument doc;
  // One row below separates its arguments with semicolons; toUniversal turns them into the commas
  // that the store's formulas use.
  const Locale semicolon{';', '.'};
  build(doc, with(groupRows(),
                  {
                      {"Sheet.1", "Width", "5"},
                      {"Sheet.1", "Height", "1"},
                      {"Sheet.1", "Prop.Right_Spacing", "0.25 in."},
                      {"Sheet.1", "Scratch.B1", "Prop.Right_Spacing"},
                      {"Sheet.1", "Scratch.Y1", "(Height/ 1)*Scratch.B1"},
                      {"Sheet.1", "Scratch.d1", "\"Extend-o\""},
                      {"Sheet.3", "Height", "Sheet.1!Height*1"},
                      {"Sheet.3", "PinX", "GUARD(Sheet.1!width*1)"},
                      {"Sheet.3", "Width", "GUARD(Height * 2)"},
                      {"Sheet.3", "LocPinX", "Width * 1"},
                      {"Sheet.2", "Scratch.X1", "Sheet.3!PinX"},
                      {"Sheet.2", "Scratch.A1",
                       toUniversal("If(Scratch.C1<= Scratch.D1+Scratch.B1;0.000001;1)", semicolon)},
                      {"Sheet.2", "Scratch.B1", "Sheet.1!Scratch.Y1"},
                      {"Sheet.2", "Scratch.C1", "Sheet.1!Width"},
                      {"Sheet.2", "Scratch.D1", "Sheet.3!Width"},
                      {"Sheet.2", "PinX", "GUARD(IF(Scratch.A1<1,Scratch.X1-Scratch.D1/2,0))"},
                      {"Sheet.2", "Width", "GUARD((Scratch.C1-Scratch.D1-Scratch.B1)*Scratch.A1)"},
                      {"Sheet.2", "Height", "GUARD((Sheet.1!Height*1) * Scratch.A1)"},
                      {"Sheet.2", "LocPinX", "GUARD(Width*0)"},
                  }));
  // The end is 1 * 2 wide and pinned by its right edge at 5, so it covers 3 to 5. With 0.25 of
  // spacing the piece gets 5 - 2 - 0.25 = 2.75, starting at 0.
  EXPECT_EQ(doc.number("Sheet.3", "PinX"), 5);
  EXPECT_EQ(doc.number("Sheet.3", "Width"), 2);
  EXPECT_EQ(doc.number("Sheet.3", "LocPinX"), 2);
  EXPECT_EQ(doc.number("Sheet.2", "Width"), 2.75);
  EXPECT_EQ(doc.number("Sheet.2", "Height"), 1);
  EXPECT_EQ(doc.number("Sheet.2", "PinX"), 0);

  // The end grows to 2 * 2 and the spacing to 2 * 0.25, which leaves 5 - 4 - 0.5 = 0.5 for the
  // piece.
  doc.set("Sheet.1", "Height", "2");  // the end keeps its proportions, the spacing scales
  EXPECT_EQ(doc.number("Sheet.3", "Width"), 4);
  EXPECT_EQ(doc.number("Sheet.2", "Width"), 0.5);
  EXPECT_EQ(doc.number("Sheet.1", "Prop.Height"), 2);

  // 4 <= 4 + 0.5 makes Scratch.A1 0.000001. The width is then -0.5 times that, slightly below
  // zero, hence the tolerance; the pin goes to 4 - 4 / 2, the centre of the end.
  doc.set("Sheet.1", "Width", "4");  // no room left: the piece shrinks next to the end
  EXPECT_NEAR(doc.number("Sheet.2", "Width"), 0, 1e-5);
  EXPECT_NEAR(doc.number("Sheet.2", "Height"), 0, 1e-5);
  EXPECT_EQ(doc.number("Sheet.2", "PinX"), 2);

  // SETF carries the 6 into Width. The length left is positive again, 6 - 4 - 0.5 = 1.5, so the
  // factor returns to 1 and the piece recovers its size.
  doc.set("Sheet.1", "Prop.Width", "6 in");  // the property resizes the group
  EXPECT_EQ(doc.number("Sheet.1", "Width"), 6);
  EXPECT_EQ(doc.number("Sheet.2", "Width"), 1.5);
}

TEST(TwoPieceExtendable, VerticalStretchesBelowTheTopEnd) {
  FakeDocument doc;
  build(doc,
        with(groupRows(),
             {
                 {"Sheet.1", "Width", "1"},
                 {"Sheet.1", "Height", "5"},
                 {"Sheet.1", "Prop.Top_Spacing", "0.5 in."},
                 {"Sheet.1", "Scratch.B1", "Prop.Top_Spacing"},
                 {"Sheet.1", "Scratch.Y1", "(Width/ 1)*Scratch.B1"},
                 {"Sheet.3", "Width", "Sheet.1!Width*1"},
                 {"Sheet.3", "PinY", "GUARD(Sheet.1!height*1)"},
                 {"Sheet.3", "Height", "GUARD(Width * 3)"},
                 {"Sheet.3", "LocPinY", "Height * 1"},
                 {"Sheet.2", "Scratch.X1", "Sheet.3!PinY"},
                 {"Sheet.2", "Scratch.A1", "If(Scratch.C1<= Scratch.D1+Scratch.B1,0.000001,1)"},
                 {"Sheet.2", "Scratch.B1", "Sheet.1!Scratch.Y1"},
                 {"Sheet.2", "Scratch.C1", "Sheet.1!Height"},
                 {"Sheet.2", "Scratch.D1", "Sheet.3!Height"},
                 {"Sheet.2", "PinY", "GUARD(IF(Scratch.A1<1,Scratch.X1-Scratch.D1/2,0))"},
                 {"Sheet.2", "Height", "GUARD((Scratch.C1-Scratch.D1-Scratch.B1)*Scratch.A1)"},
                 {"Sheet.2", "Width", "GUARD((Sheet.1!Width*1) * Scratch.A1)"},
                 {"Sheet.2", "LocPinY", "GUARD(Height*0)"},
             }));
  // Height and width swap roles here. The end is 1 * 3 high and hangs from its top edge at 5; the
  // piece below it gets 5 - 3 - 0.5 = 1.5 and the full width of 1.
  EXPECT_EQ(doc.number("Sheet.3", "PinY"), 5);
  EXPECT_EQ(doc.number("Sheet.3", "LocPinY"), 3);
  EXPECT_EQ(doc.number("Sheet.2", "Height"), 1.5);
  EXPECT_EQ(doc.number("Sheet.2", "Width"), 1);
  // 3.2 is less than the 3 + 0.5 needed, so the piece collapses to the centre of the end, at 3.2 -
  // 3 / 2 = 1.7.
  doc.set("Sheet.1", "Height", "3.2");
  EXPECT_NEAR(doc.number("Sheet.2", "Height"), 0, 1e-5);
  EXPECT_DOUBLE_EQ(doc.number("Sheet.2", "PinY"), 1.7);
}

TEST(ThreePieceExtendable, HorizontalMiddleFillsBetweenBothEnds) {
  FakeDocument doc;
  build(doc,
        with(groupRows(),
             {
                 {"Sheet.1", "Width", "6"},
                 {"Sheet.1", "Height", "1"},
                 {"Sheet.1", "Prop.Left_Spacing", "0.5 in."},
                 {"Sheet.1", "Prop.Right_Spacing", "0.25 in."},
                 {"Sheet.1", "Scratch.A1", "Prop.Left_Spacing"},
                 {"Sheet.1", "Scratch.B1", "Prop.Right_Spacing"},
                 {"Sheet.1", "Scratch.X1", "(Height/ 1)*Scratch.A1"},
                 {"Sheet.1", "Scratch.Y1", "(Height/ 1)*Scratch.B1"},
                 {"Sheet.4", "Height", "Sheet.1!Height*1"},
                 {"Sheet.4", "Scratch.C1", "Sheet.3!Width"},
                 {"Sheet.4", "Scratch.D1", "Sheet.1!Width"},
                 {"Sheet.4", "PinX",
                  "GUARD(IF(Scratch.D1<Width+Scratch.C1,Scratch.D1-(Width+Scratch.C1),0))"},
                 {"Sheet.4", "Width", "GUARD(Height * .5)"},
                 {"Sheet.4", "LocPinX", "Width * 0"},
                 {"Sheet.3", "Height", "Sheet.1!Height*1"},
                 {"Sheet.3", "PinX", "GUARD(Sheet.1!width*1)"},
                 {"Sheet.3", "Width", "GUARD(Height * 1)"},
                 {"Sheet.3", "LocPinX", "Width * 1"},
                 {"Sheet.2", "Scratch.X1", "Sheet.1!Scratch.X1"},
                 {"Sheet.2", "Scratch.Y1", "Sheet.1!Scratch.Y1"},
                 {"Sheet.2", "Scratch.A1",
                  "If(Scratch.D1<=(Scratch.B1+Scratch.C1+Scratch.X1+Scratch.Y1),0.000001,1)"},
                 {"Sheet.2", "Scratch.B1", "Sheet.4!Width"},
                 {"Sheet.2", "Scratch.C1", "Sheet.3!Width"},
                 {"Sheet.2", "Scratch.D1", "Sheet.1!Width"},
                 {"Sheet.2", "PinX",
                  "GUARD(IF(Scratch.A1<1,-(Scratch.B1/2+Scratch.X1)+Sheet.4!PinX,0))"},
                 {"Sheet.2", "Width",
                  "GUARD((Scratch.D1-Scratch.B1-Scratch.C1-(Scratch.X1+Scratch.Y1))*Scratch.A1)"},
                 {"Sheet.2", "Height", "GUARD((Sheet.1!Height*1)* Scratch.A1)"},
                 {"Sheet.2", "LocPinX", "GUARD(-(Scratch.B1+Scratch.X1))"},
             }));
  // There is room for both ends, so Sheet.4 stays pinned by its left edge at 0 and Sheet.3 by its
  // right edge at 6.
  EXPECT_EQ(doc.number("Sheet.4", "PinX"), 0);
  EXPECT_EQ(doc.number("Sheet.4", "Width"), 0.5);
  EXPECT_EQ(doc.number("Sheet.3", "PinX"), 6);
  // 6 less the ends 0.5 and 1 and the spacings 0.5 and 0.25 leaves 3.75. A LocPinX of -1 places
  // the piece's left edge 1 to the right of its pin, past the left end and its spacing, so it runs
  // from 1 to 4.75 and the right end begins at 5.
  EXPECT_EQ(doc.number("Sheet.2", "Width"), 3.75);
  EXPECT_EQ(doc.number("Sheet.2", "LocPinX"), -1);
  EXPECT_EQ(doc.number("Sheet.2", "PinX"), 0);

  // Ends of 0.5 and 1 exceed the width of 1 by 0.5, so the left one moves out to -0.5. The
  // middle's pin becomes -(0.25 + 0.5) - 0.5 = -1.25, and as its local pin is still -1, its edge
  // lies at -0.25, the centre of the left end.
  doc.set("Sheet.1", "Width", "1");  // the ends overlap; the middle shrinks beside the left end
  EXPECT_EQ(doc.number("Sheet.4", "PinX"), -0.5);
  EXPECT_NEAR(doc.number("Sheet.2", "Width"), 0, 1e-5);
  EXPECT_EQ(doc.number("Sheet.2", "PinX"), -1.25);
}

TEST(ThreePieceExtendable, VerticalMiddleFillsBetweenBothEnds) {
  FakeDocument doc;
  // Scratch.A1 takes the bottom spacing and Scratch.B1 the top one, since the bottom end is the
  // one at 0. Swapping them would shift the middle piece while its length stayed the same.
  build(doc,
        with(groupRows(),
             {
                 {"Sheet.1", "Width", "1"},
                 {"Sheet.1", "Height", "6"},
                 {"Sheet.1", "Prop.Top_Spacing", "0.5 in."},
                 {"Sheet.1", "Prop.Bottom_Spacing", "0.25 in."},
                 {"Sheet.1", "Scratch.A1", "Prop.Bottom_Spacing"},
                 {"Sheet.1", "Scratch.B1", "Prop.Top_Spacing"},
                 {"Sheet.1", "Scratch.X1", "(Width/ 1)*Scratch.A1"},
                 {"Sheet.1", "Scratch.Y1", "(Width/ 1)*Scratch.B1"},
                 {"Sheet.4", "Width", "Sheet.1!Width*1"},
                 {"Sheet.4", "Scratch.C1", "Sheet.3!Height"},
                 {"Sheet.4", "Scratch.D1", "Sheet.1!Height"},
                 {"Sheet.4", "PinY",
                  "GUARD(IF(Scratch.D1<Height+Scratch.C1,Scratch.D1-(Height+Scratch.C1),0))"},
                 {"Sheet.4", "Height", "GUARD(Width * .5)"},
                 {"Sheet.4", "LocPinY", "Width * 0"},
                 {"Sheet.3", "Width", "Sheet.1!Width*1"},
                 {"Sheet.3", "PinY", "GUARD(Sheet.1!height)"},
                 {"Sheet.3", "Height", "GUARD(Width * 1)"},
                 {"Sheet.3", "LocPinY", "Height * 1"},
                 {"Sheet.2", "Scratch.X1", "Sheet.1!Scratch.X1"},
                 {"Sheet.2", "Scratch.Y1", "Sheet.1!Scratch.Y1"},
                 {"Sheet.2", "Scratch.A1",
                  "If(Scratch.D1<=(Scratch.B1+Scratch.C1+Scratch.X1+Scratch.Y1),0.000001,1)"},
                 {"Sheet.2", "Scratch.B1", "Sheet.4!Height"},
                 {"Sheet.2", "Scratch.C1", "Sheet.3!Height"},
                 {"Sheet.2", "Scratch.D1", "Sheet.1!Height"},
                 {"Sheet.2", "PinY",
                  "GUARD(IF(Scratch.A1<1,-(Scratch.B1/2+Scratch.X1)+Sheet.4!PinY,0))"},
                 {"Sheet.2", "Height",
                  "GUARD((Scratch.D1-Scratch.B1-Scratch.C1-(Scratch.X1+Scratch.Y1))*Scratch.A1)"},
                 {"Sheet.2", "Width", "GUARD((Sheet.1!Width*1)* Scratch.A1)"},
                 {"Sheet.2", "LocPinY", "GUARD(-(Scratch.B1+Scratch.X1))"},
             }));
  EXPECT_EQ(doc.number("Sheet.3", "PinY"), 6);
  // The length is the same 3.75 as in the horizontal case, but the gap beside the end at 0 is now
  // 0.25, so LocPinY is -(0.5 + 0.25).
  EXPECT_EQ(doc.number("Sheet.2", "Height"), 3.75);
  EXPECT_EQ(doc.number("Sheet.2", "LocPinY"), -0.75);
  // The bottom end moves to 1 - (0.5 + 1) = -0.5 and the middle's pin to -(0.25 + 0.25) - 0.5 =
  // -1, which again puts its edge at the end's centre, -0.25.
  doc.set("Sheet.1", "Height", "1");
  EXPECT_EQ(doc.number("Sheet.4", "PinY"), -0.5);
  EXPECT_EQ(doc.number("Sheet.2", "PinY"), -1);
}

}  // namespace
}  // namespace dvn::formula::test
