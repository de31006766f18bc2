/*
 * Writes the cell formulas of four kinds of stack, a group of repeated shapes, into a fake
 * document and checks what they evaluate to. A builder returns the ordered writes of one stack,
 * build() stores them, and a test then edits a group cell and reads the numbers that follow in the
 * member shapes. In the variable-count stacks the group's length decides how many copies show:
 * those that do not fit shrink to 0.001, and a cover hides the part of the last one that sticks
 * out. In the fixed-count stacks the shapes scale with the group instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/host/formula/FakeDocument.h"

namespace dvn::formula::test {
namespace {

// The formulas a stack build writes, as (shape, cell, formula), in the order they are written.
struct Write {
  std::string shape;
  std::string cell;
  std::string formula;
};
using Writes = std::vector<Write>;

// Values are compared in inches, so the point allowances in the formulas read back as multiples of
// 1/72.
constexpr double kPoint = 1.0 / 72;
// The escaped quotes belong to the formula and make it a string literal. LOOKUP returns the
// zero-based place in this list, and the horizontal cover and anchor take that number as their
// fill: Black is 0, White 1, Red 2. Reordering the entries changes the resulting fill.
const char* const kColours =
    "\"Black;White;Red;Green;Blue;Yellow;Magenta;Cyan;Dark Red;Dark Green;Dark Blue;Dark "
    "Yellow;Dark Magenta;Dark Cyan;Grey;10% Grey;20% Grey;30% Grey;40% Grey;50% Grey;60% "
    "Grey;70% Grey;80% Grey;90% Grey\"";

// Every cell first, as the document does, so that forward references resolve; then the writes.
// None of the formulas may come out as an error value.
void build(FakeDocument& doc, const Writes& writes) {
  for (const Write& w : writes) doc.cell(w.shape, w.cell);
  for (const Write& w : writes) {
    SCOPED_TRACE(w.shape + "!" + w.cell + " = " + w.formula);
    doc.set(w.shape, w.cell, w.formula);
  }
  // Checked only after the last write, since a formula may read a cell whose own formula is stored
  // later.
  for (const Write& w : writes) {
    EXPECT_FALSE(doc.value(w.shape, w.cell).isError()) << w.shape << "!" << w.cell;
  }
}

// The group's custom properties, user cell, action and scratch row of a variable-count stack;
// `size` is "Height" (horizontal) or "Width" (vertical).
void addGroupCells(Writes& w, const std::string& size, const std::string& spacingShare,
                   const std::string& scatterShare) {
  const std::string g = "Sheet.10";
  // Size and property drive each other. The property starts as a formula that follows the group's
  // size; once it is overwritten, DEPENDSON makes the user cell recalculate and SETF puts the new
  // value into the size cell.
  w.push_back({g, "Prop." + size, size});
  // In the horizontal stack 0.5 * .4 gives the spacing 0.2 and 0.5 * .2 the scatter 0.1. Both
  // scale with the group until someone overwrites the property.
  w.push_back({g, "Prop.Spacing", size + "*" + spacingShare});
  w.push_back({g, "Prop.Scattering", size + "*" + scatterShare});
  w.push_back({g, "Prop.Back_Color", "\"White\""});
  w.push_back({g, "Prop.Back_Color.Format", kColours});
  w.push_back({g, "User.Calculate_" + size,
               "DEPENDSON(Prop." + size + ") + SETF(\"" + size + "\", Prop." + size + ")"});
  w.push_back({g, "Actions.Action", "DOCMD(1312)"});
  w.push_back({g, "Actions.Menu", "\"Configure...\""});
  w.push_back({g, "Actions.Prompt", "\"Set the custom properties for the selected shape.\""});
  w.push_back({g, "EventDblClick", "OPENTEXTWIN()"});
  w.push_back({g, "Scratch.D1", "\"Stack\""});
}

// The base shape's scratch row r = 1, copied into every copy by the duplication.
void addShapeScratch(Writes& w, const std::string& shape) {
  const std::string g = "Sheet.10!";
  // The column letters shift between group and member. Here X1 and Y1 are the group's size, A1 and
  // B1 the size of one shape, C1 the spacing and D1 the scatter; the group keeps the shape size in
  // X1 and Y1, the spacing in A1 and the scatter in B1. A formula moved from one to the other
  // needs its letters changed.
  w.push_back({shape, "Scratch.X1", g + "Width"});
  w.push_back({shape, "Scratch.Y1", g + "Height"});
  w.push_back({shape, "Scratch.A1", g + "Scratch.X1"});
  w.push_back({shape, "Scratch.B1", g + "Scratch.Y1"});
  w.push_back({shape, "Scratch.C1", g + "Scratch.A1"});
  w.push_back({shape, "Scratch.D1", g + "Scratch.B1"});
}

void addLabel(Writes& w) {
  const std::string l = "Sheet.14";
  w.push_back({l, "TheText", "\"\""});
  w.push_back({l, "PinX", "Sheet.10!Width*.5"});
  // The pin lies on the group's bottom edge and LocPinY is the label's full height, so the label's
  // top touches that edge and a taller label grows downwards.
  w.push_back({l, "PinY", "Sheet.10!Height*0"});
  w.push_back({l, "Width", "Guard(Max(TEXTWIDTH(TheText),Sheet.10!Width))"});
  // The text wraps at Width, which is at least the group's width; empty text still leaves a label
  // .25 in. high.
  w.push_back({l, "Height", "Guard(Max(TEXTHEIGHT(TheText,Width),.25in))"});
  w.push_back({l, "LocPinY", "Height*1"});
  w.push_back({l, "Geometry1.X0", "1"});
  w.push_back({l, "Geometry1.A0", "1"});
}

// Copies count from 1, so copy 1 is Sheet.15; 0 would name the label.
std::string copyName(int k) {
  return "Sheet." + std::to_string(14 + k);
}

// A horizontal variable-count stack of N = 4 shapes, W = 1, H = 0.5, s = 0.2, d = 0.1:
// group Sheet.10, base Sheet.11, cover Sheet.12, anchor Sheet.13, label Sheet.14, copies
// Sheet.15 to Sheet.17.
Writes variableHorizontal() {
  Writes w;
  const std::string g = "Sheet.10";
  // One pitch, a shape plus its spacing, is 1.2, so 4.8 holds exactly four.
  w.push_back({g, "Width", "4.8"});
  w.push_back({g, "Height", "0.5"});
  std::vector<std::string> shapes{"Sheet.11"};
  for (int k = 1; k < 4; ++k) shapes.push_back(copyName(k));
  for (const std::string& s : shapes) {
    // With FlipX at 0, LocPinX is 0 and PinX gives the shape's left edge, while PinY gives its
    // middle.
    w.push_back({s, "FlipX", "0"});
    w.push_back({s, "LocPinY", "Height*1/2"});
    w.push_back({s, "LocPinX", "Width*FlipX"});
    addShapeScratch(w, s);
  }
  addGroupCells(w, "Height", " .4", " .2");
  // The shape's width comes from the group's height, at 2 to 1, because the group's width only
  // decides how many shapes show.
  w.push_back({g, "Scratch.X1", "Height* 2"});
  w.push_back({g, "Scratch.Y1", "Height"});
  w.push_back({g, "Scratch.B1", "Prop.Scattering"});
  w.push_back({g, "Scratch.A1", "Prop.Spacing"});
  w.push_back({g, "Scratch.C1", "LOOKUP(Prop.Back_Color.Value, Prop.Back_Color.Format)"});
  const std::string b = "Sheet.11";
  w.push_back({b, "PinX", "Guard(Scratch.C1/2)"});
  w.push_back({b, "PinY", "Sheet.10!Height*.5"});
  w.push_back({b, "Width", "Guard(Scratch.A1)"});
  w.push_back({b, "Height", "Guard(Scratch.B1)"});
  const std::string c = "Sheet.12";
  // With LocPinX at 0 the cover starts at the group's right edge and extends outwards.
  w.push_back({c, "PinX", "Sheet.10!Width*1"});
  // CEILING counts the pitches started. The last started shape has an index one lower and odd
  // copies are scattered, so an even count moves the cover: 3.0/1.2 gives 3 and leaves it at 0.25,
  // 1.8/1.2 gives 2 and moves it to 0.35.
  w.push_back(
      {c, "PinY",
       "GUARD(IF(MOD(CEILING(Scratch.B1/(Scratch.X1+Scratch.C1)),2)=0,Scratch.Y1+Scratch.B2,"
       "Scratch.Y1))"});
  // Negative spacing makes shapes overlap, so the last one reaches past its pitch by that amount
  // and ABS adds it. Zero is tested first, so that the extra 1pt leaves no sliver when nothing
  // needs covering.
  w.push_back({c, "Width",
               "Guard(If(Scratch.A1=0,0,If(Scratch.C1<0,Scratch.A1+ABS(Scratch.C1)+1pt,Scratch."
               "A1+1pt)))"});
  w.push_back({c, "Height", "Guard(Scratch.Y1 * 2 +3 pt)"});
  w.push_back({c, "LocPinX", "Width*0"});
  w.push_back({c, "LinePattern", "0"});
  w.push_back({c, "LockFormat", "1"});
  w.push_back({c, "Scratch.X1", "Sheet.10!Scratch.X1"});
  w.push_back({c, "Scratch.Y1", "Sheet.10!Height*.5"});
  // This is what the group leaves of its last pitch: at width 3.0, D1 is 0.6 and the result 1.2 -
  // 0.6 = 0.6. Whole pitches leave nothing, and beyond four there is no further copy to hide,
  // whatever the remainder.
  w.push_back({c, "Scratch.A1",
               "Guard(If(Scratch.B1>4*(Scratch.X1+Scratch.C1),0,If(Scratch.D1=0,0,Scratch.X1+"
               "Scratch.C1-Scratch.D1)))"});
  w.push_back({c, "Scratch.B1", "Sheet.10!Width"});
  w.push_back({c, "Scratch.C1", "Sheet.10!Scratch.A1"});
  w.push_back({c, "Scratch.D1", "Mod(Scratch.B1,(Scratch.X1+Scratch.C1))"});
  w.push_back({c, "Scratch.B2", "Sheet.10!Scratch.B1"});
  w.push_back({c, "FillForegnd", "Sheet.10!Scratch.C1"});
  const std::string a = "Sheet.13";
  // Hidden copies park here, so this position must agree with the fallback branches in the copies'
  // PinX and PinY.
  w.push_back({a, "PinX", "Guard(Sheet.10!Scratch.X1/2)"});
  w.push_back({a, "PinY", "Guard(Sheet.10!Height*.5)"});
  w.push_back({a, "Width", "Guard(.05in)"});
  w.push_back({a, "Height", "Guard(.05 in)"});
  w.push_back({a, "LinePattern", "0"});
  w.push_back({a, "FillForegnd", "Sheet.10!Scratch.C1"});
  w.push_back({a, "LockFormat", "1"});
  addLabel(w);
  for (int k = 1; k < 4; ++k) {
    const std::string s = copyName(k);
    const std::string n = std::to_string(k);
    // Copy k starts after k pitches and half a spacing: copy 2 at 2.4 + 0.1 = 2.5. A width below
    // the full one marks a hidden copy and sends it to the anchor.
    w.push_back({s, "PinX",
                 "Guard(IF(Width<Scratch.A1,Scratch.A1*.5,(Scratch.A1+Scratch.C1)*" + n +
                     "+Scratch.C1/2))"});
    // The 0.001 must match the hidden width written below, or a hidden odd copy would keep its
    // scatter and miss the anchor. Even copies have no scatter to drop.
    w.push_back({s, "PinY",
                 k % 2 ? "Guard(If(Width = 0.001,Sheet.10!Height*.5,Sheet.10!Height*.5+Scratch.D1))"
                       : "Sheet.10!Height*.5"});
    // A copy shows once the group reaches past k pitches, and equality still hides it: at 3.0 copy
    // 2 shows (2.4) and copy 3 does not (3.6). Height follows Width, so both switch together.
    w.push_back(
        {s, "Width", "Guard(IF(Scratch.X1<=" + n + "*(Scratch.A1+Scratch.C1),.001,Scratch.A1))"});
    w.push_back({s, "Height", "Guard(IF(Width=0.001,0.001,Scratch.B1))"});
  }
  return w;
}

class VariableHorizontalStack : public ::testing::Test {
 protected:
  void SetUp() override {
    // The LOOKUP formula names Prop.Back_Color.Value, so the alias is set up before build() stores
    // that formula.
    doc.alias("Sheet.10", "Prop.Back_Color.Value", "Prop.Back_Color");
    // Both cells are marked before their formulas are written; building the stack must report no
    // command until one is triggered.
    doc.store.setEventCell(doc.cell("Sheet.10", "Actions.Action"), true);
    doc.store.setEventCell(doc.cell("Sheet.10", "EventDblClick"), true);
    build(doc, variableHorizontal());
  }
  // std::to_string keeps six decimals, which is enough for the products used here. The pitch stays
  // 1.2 even after a test changes the spacing.
  void stretch(double pitches) { doc.set("Sheet.10", "Width", std::to_string(pitches * kPitch)); }
  // A visible copy is twice the group's height wide, so the comparison with 1 holds only while
  // that height is 0.5.
  bool shown(int k) { return doc.number(copyName(k), "Width") == 1; }

  static constexpr double kPitch = 1.2;
  FakeDocument doc;
};

TEST_F(VariableHorizontalStack, ShowsAsManyCopiesAsFitAndCoversTheLastOne) {
  stretch(2.5);
  EXPECT_TRUE(shown(1));
  EXPECT_TRUE(shown(2));
  EXPECT_FALSE(shown(3));
  EXPECT_DOUBLE_EQ(doc.number("Sheet.12", "PinX"), 2.5 * kPitch);
  EXPECT_NEAR(doc.number("Sheet.12", "Width"), kPitch / 2 + kPoint, 1e-12);
  EXPECT_DOUBLE_EQ(doc.number("Sheet.12", "PinY"), 0.25);  // three started: centred
  EXPECT_DOUBLE_EQ(doc.number("Sheet.12", "Height"), 0.5 + 3 * kPoint);
  EXPECT_DOUBLE_EQ(doc.number("Sheet.11", "PinX"), 0.1);
  EXPECT_DOUBLE_EQ(doc.number(copyName(1), "PinX"), 1.3);
  EXPECT_DOUBLE_EQ(doc.number(copyName(2), "PinX"), 2.5);
  EXPECT_DOUBLE_EQ(doc.number(copyName(1), "PinY"), 0.35);  // odd copies scattered
  EXPECT_DOUBLE_EQ(doc.number(copyName(2), "PinY"), 0.25);

  stretch(1.5);
  EXPECT_TRUE(shown(1));
  EXPECT_FALSE(shown(2));
  EXPECT_DOUBLE_EQ(doc.number("Sheet.12", "PinY"), 0.35);  // two started: scattered like copy 1
}

TEST_F(VariableHorizontalStack, ExactMultiplesAndLongGroupsNeedNoCover) {
  // In binary, 3 * 1.2 falls just below 3.6, so a hidden copy 3 and a cover of exactly zero width
  // depend on the evaluation absorbing that round-off.
  doc.set("Sheet.10", "Width", "3.6");  // exactly three pitches
  EXPECT_TRUE(shown(1));
  EXPECT_TRUE(shown(2));
  EXPECT_FALSE(shown(3));
  EXPECT_EQ(doc.number("Sheet.12", "Width"), 0);

  // The remainder is 0.6 here, so only the check against four pitches keeps the cover at zero.
  stretch(4.5);
  for (int k = 1; k < 4; ++k) EXPECT_TRUE(shown(k)) << k;
  EXPECT_EQ(doc.number("Sheet.12", "Width"), 0);
}

TEST_F(VariableHorizontalStack, HiddenCopiesShrinkOntoTheAnchor) {
  // At 0.6 the group ends before the first copy's start at 1.2, so every copy is hidden.
  stretch(0.5);
  for (int k = 1; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(doc.number(copyName(k), "Width"), 0.001);
    EXPECT_DOUBLE_EQ(doc.number(copyName(k), "Height"), 0.001);
    EXPECT_DOUBLE_EQ(doc.number(copyName(k), "PinX"), doc.number("Sheet.13", "PinX"));
    EXPECT_DOUBLE_EQ(doc.number(copyName(k), "PinY"), doc.number("Sheet.13", "PinY"));
  }
}

TEST_F(VariableHorizontalStack, PropertiesDriveTheMembers) {
  doc.set("Sheet.10", "Prop.Back_Color", "\"Red\"");
  EXPECT_EQ(doc.number("Sheet.10", "Scratch.C1"), 2);
  EXPECT_EQ(doc.number("Sheet.12", "FillForegnd"), 2);
  EXPECT_EQ(doc.number("Sheet.13", "FillForegnd"), 2);

  doc.set("Sheet.10", "Prop.Spacing", "-0.1 in");
  stretch(2.5);  // the pitch is now 0.9 in.; the group is 3 in. long
  // Three pitches make 2.7 and leave 0.3 of the fourth filled; the 0.1 is the overlap from the
  // negative spacing.
  EXPECT_NEAR(doc.number("Sheet.12", "Width"), (0.9 - 0.3) + 0.1 + kPoint, 1e-12);

  // This has to come before the property is overwritten below, because only its original formula
  // follows the group's height.
  doc.set("Sheet.10", "Height", "0.75");  // resizing the group shows in the property
  EXPECT_EQ(doc.number("Sheet.10", "Prop.Height"), 0.75);
  EXPECT_EQ(doc.number("Sheet.11", "Width"), 1.5);

  doc.set("Sheet.10", "Prop.Height", "1 in");  // the user cell resizes the group
  // The stored text is compared, unit included, and not just its value.
  EXPECT_EQ(doc.store.formula(doc.cell("Sheet.10", "Height")), "1 in");
  EXPECT_EQ(doc.number("Sheet.11", "Width"), 2);
  EXPECT_EQ(doc.number("Sheet.11", "Height"), 1);
}

TEST_F(VariableHorizontalStack, TheLabelHangsBelowAndGrowsWithItsText) {
  EXPECT_DOUBLE_EQ(doc.number("Sheet.14", "PinX"), 2.4);
  EXPECT_DOUBLE_EQ(doc.number("Sheet.14", "Width"), 4.8);
  EXPECT_DOUBLE_EQ(doc.number("Sheet.14", "Height"), 0.25);
  EXPECT_DOUBLE_EQ(doc.number("Sheet.14", "LocPinY"), 0.25);
  doc.set("Sheet.14", "TheText", "\"" + std::string(200, 'w') + "\"");
  EXPECT_GT(doc.number("Sheet.14", "Width"), 4.8);
}

TEST_F(VariableHorizontalStack, TheActionAndDoubleClickReportTheirCommands) {
  EXPECT_TRUE(doc.commands.empty());
  doc.store.trigger(doc.cell("Sheet.10", "Actions.Action"));
  doc.store.trigger(doc.cell("Sheet.10", "EventDblClick"));
  // A fatal check, since the lines below index into the list.
  ASSERT_EQ(doc.commands.size(), 2u);
  EXPECT_EQ(doc.commands[0].function, "DOCMD");
  EXPECT_EQ(doc.commands[0].args.at(0).number, 1312);
  EXPECT_EQ(doc.commands[1].function, "OPENTEXTWIN");
  EXPECT_EQ(doc.value("Sheet.10", "Actions.Menu").str(), "Configure...");
  EXPECT_EQ(doc.value("Sheet.10", "Scratch.D1").str(), "Stack");
}

TEST_F(VariableHorizontalStack, LoadingInOneBatchGivesTheSameValues) {
  FakeDocument loaded;
  loaded.alias("Sheet.10", "Prop.Back_Color.Value", "Prop.Back_Color");
  const Writes writes = variableHorizontal();
  // The fixture's document took the same writes one by one and serves as the reference. Cells are
  // again created first, and values are read only after the batch has ended.
  for (const Write& w : writes) loaded.cell(w.shape, w.cell);
  loaded.store.beginBatch();
  for (const Write& w : writes) loaded.set(w.shape, w.cell, w.formula);
  loaded.store.endBatch();
  for (const Write& w : writes) {
    SCOPED_TRACE(w.shape + "!" + w.cell);
    EXPECT_EQ(loaded.value(w.shape, w.cell), doc.value(w.shape, w.cell));
  }
}

// A vertical variable-count stack: N = 4, shape 1 wide and 0.5 high, s = 0.2, d = 0.1; the
// copies position themselves through their second scratch row.
Writes variableVertical() {
  Writes w;
  const std::string g = "Sheet.10";
  w.push_back({g, "Width", "1"});
  // The pitch is 0.5 + 0.2 = 0.7, so 2.8 is four pitches. Height now decides the count, and the
  // group's width sets the shape's size.
  w.push_back({g, "Height", "2.8"});
  std::vector<std::string> shapes{"Sheet.11"};
  for (int k = 1; k < 4; ++k) shapes.push_back(copyName(k));
  for (const std::string& s : shapes) {
    w.push_back({s, "FlipY", "0"});
    w.push_back({s, "LocPinY", "Height*FlipY"});
    addShapeScratch(w, s);
  }
  addGroupCells(w, "Width", " .2", " .1");
  w.push_back({g, "Scratch.X1", "Width"});
  w.push_back({g, "Scratch.Y1", "Width* .5"});
  w.push_back({g, "Scratch.B1", "Prop.Scattering"});
  w.push_back({g, "Scratch.A1", "Prop.Spacing"});
  w.push_back({g, "Scratch.C1", "LOOKUP(Prop.Back_Color.Value, Prop.Back_Color.Format)"});
  const std::string b = "Sheet.11";
  w.push_back({b, "PinX", "Sheet.10!Width*.5"});
  w.push_back({b, "PinY", "Guard(Scratch.C1/2)"});
  w.push_back({b, "Width", "Guard(Scratch.A1)"});
  w.push_back({b, "Height", "Guard(Scratch.B1)"});
  const std::string c = "Sheet.12";
  w.push_back({c, "PinY", "Sheet.10!Height*1"});
  w.push_back(
      {c, "PinX",
       "GUARD(IF(MOD(CEILING(Scratch.B1/(Scratch.X1+Scratch.C1)),2)=0,Scratch.Y1+Scratch.B2,"
       "Scratch.Y1))"});
  w.push_back({c, "Height",
               "Guard(If(Scratch.A1=0,0,If(Scratch.C1<0,Scratch.A1+ABS(Scratch.C1)+1pt,Scratch."
               "A1+1pt)))"});
  w.push_back({c, "Width", "Guard(Scratch.Y1 * 2 +3 pt)"});
  w.push_back({c, "LocPinY", "Height*0"});
  // X1 holds the shape's length along the stack, here its height, so the remainder formulas of the
  // horizontal cover serve unchanged.
  w.push_back({c, "Scratch.X1", "Sheet.10!Scratch.Y1"});
  w.push_back({c, "Scratch.Y1", "Sheet.10!Width*.5"});
  w.push_back({c, "Scratch.A1",
               "Guard(If(Scratch.B1>4*(Scratch.X1+Scratch.C1),0,If(Scratch.D1=0,0,Scratch.X1+"
               "Scratch.C1-Scratch.D1)))"});
  w.push_back({c, "Scratch.B1", "Sheet.10!Height"});
  w.push_back({c, "Scratch.C1", "Sheet.10!Scratch.A1"});
  w.push_back({c, "Scratch.D1", "Mod(Scratch.B1,(Scratch.X1+Scratch.C1))"});
  w.push_back({c, "Scratch.B2", "Sheet.10!Scratch.B1"});
  const std::string a = "Sheet.13";
  w.push_back({a, "PinX", "Guard(Sheet.10!Width*.5)"});
  // The anchor rides 2pt above the group's top edge but stops 2pt above four full pitches, at 2.8
  // in. plus 2pt.
  w.push_back({a, "PinY",
               "Guard(Min(Sheet.10!Height+2pt,Sheet.10!Scratch.A1*4+Sheet.10!Scratch.Y1*4+2pt))"});
  w.push_back({a, "Width", "Guard(.02in)"});
  w.push_back({a, "Height", "Guard(.02 in)"});
  addLabel(w);
  for (int k = 1; k < 4; ++k) {
    const std::string s = copyName(k);
    const std::string n = std::to_string(k);
    // The hidden branch must give the anchor's PinY. It is the same Min in member letters, with B1
    // for the shape's height and C1 for the spacing.
    w.push_back({s, "Scratch.Y2",
                 "IF(Height<Scratch.B1,Min(Scratch.Y1+2pt,4*Scratch.B1+4*Scratch.C1+2pt),(Scratch."
                 "B1+Scratch.C1)*" +
                     n + "+Scratch.C1/2)"});
    w.push_back({s, "Scratch.X2",
                 k % 2 ? "If(Width = 0.001,Sheet.10!Width*.5,Sheet.10!Width*.5+Scratch.D1)"
                       : "Sheet.10!Width*.5"});
    w.push_back({s, "PinX", "Guard(Scratch.X2)"});
    w.push_back({s, "PinY", "Guard(Scratch.Y2)"});
    // The roles are swapped against the horizontal stack: Height decides and Width follows, so the
    // Width test in Scratch.X2 still recognises a hidden copy.
    w.push_back(
        {s, "Height", "Guard(IF(Scratch.Y1<=" + n + "*(Scratch.B1+Scratch.C1),.001,Scratch.B1))"});
    w.push_back({s, "Width", "Guard(IF(Height=0.001,0.001,Scratch.A1))"});
  }
  return w;
}

TEST(VariableVerticalStack, CopiesFollowTheGroupHeightAndParkOnTheAnchor) {
  FakeDocument doc;
  doc.alias("Sheet.10", "Prop.Back_Color.Value", "Prop.Back_Color");
  build(doc, variableVertical());
  const double pitch = 0.7;
  doc.set("Sheet.10", "Height", std::to_string(2.5 * pitch));
  EXPECT_DOUBLE_EQ(doc.number(copyName(1), "Height"), 0.5);
  EXPECT_DOUBLE_EQ(doc.number(copyName(2), "Height"), 0.5);
  EXPECT_DOUBLE_EQ(doc.number(copyName(3), "Height"), 0.001);
  EXPECT_DOUBLE_EQ(doc.number(copyName(1), "PinY"), 0.8);
  EXPECT_DOUBLE_EQ(doc.number(copyName(1), "PinX"), 0.6);  // odd copies scattered
  EXPECT_NEAR(doc.number("Sheet.12", "Height"), pitch / 2 + kPoint, 1e-12);
  EXPECT_DOUBLE_EQ(doc.number("Sheet.12", "Width"), 1 + 3 * kPoint);
  // the hidden copy sits on the anchor, 2 pt above the group's top edge
  EXPECT_DOUBLE_EQ(doc.number("Sheet.13", "PinY"), 2.5 * pitch + 2 * kPoint);
  EXPECT_DOUBLE_EQ(doc.number(copyName(3), "PinY"), doc.number("Sheet.13", "PinY"));
  EXPECT_DOUBLE_EQ(doc.number(copyName(3), "PinX"), doc.number("Sheet.13", "PinX"));

  doc.set("Sheet.10", "Height", "6");  // longer than N pitches: the anchor stays put
  EXPECT_NEAR(doc.number("Sheet.13", "PinY"), 4 * pitch + 2 * kPoint, 1e-12);
  EXPECT_EQ(doc.number("Sheet.12", "Height"), 0);
}

// A horizontal fixed-count stack: N = 3, W = 1, H = 0.5, s = 0.5, d = 0.25, so T = 4.5.
Writes fixedHorizontal() {
  Writes w;
  const std::string g = "Sheet.10";
  w.push_back({g, "Width", "4.5"});
  w.push_back({g, "Height", "0.5"});
  // The length is split into nine parts, two for each of three shapes and one for each spacing:
  // 4.5/9 = 0.5, and 2/9 of 4.5 gives the width 1. The fractions stop at 15 digits, so results
  // built on them are compared within 1e-12.
  w.push_back({g, "Scratch.A1", "Width* .111111111111111"});
  w.push_back({g, "Scratch.B1", "Height* .5"});
  w.push_back({g, "Scratch.C1", "1"});
  std::vector<std::string> shapes{"Sheet.11", copyName(1), copyName(2)};
  for (const std::string& s : shapes) {
    w.push_back({s, "FlipX", "0"});
    w.push_back({s, "LocPinX", "Width*FlipX"});
    w.push_back({s, "Scratch.C1", "Sheet.10!Scratch.A1"});
    w.push_back({s, "Scratch.D1", "Sheet.10!Scratch.B1"});
  }
  const std::string b = "Sheet.11";
  w.push_back({b, "PinX", "Guard(Sheet.10!Width*.0 + Scratch.C1/2)"});
  w.push_back({b, "PinY", "Sheet.10!Height*.5"});
  w.push_back({b, "Width", "Sheet.10!Width* .222222222222222"});
  w.push_back({b, "Height", "Sheet.10!Height*1"});
  addLabel(w);
  for (int k = 1; k < 3; ++k) {
    const std::string s = copyName(k);
    const std::string n = std::to_string(k);
    // Appending ".5" to the index builds the text 1.5 or 2.5. Copy 2 lies after two widths and two
    // and a half spacings: 2 * 1 + 2.5 * 0.5 = 3.25.
    w.push_back(
        {s, "PinX", "Guard(Sheet.10!Width* .222222222222222*" + n + "+ Scratch.C1*" + n + ".5)"});
    w.push_back({s, "PinY", k % 2 ? "Guard(Sheet.10!Height*.5+Scratch.D1)" : "Sheet.10!Height*.5"});
    w.push_back({s, "Width", "Sheet.10!Width* .222222222222222"});
    w.push_back({s, "Height", "Sheet.10!Height*1"});
  }
  return w;
}

TEST(FixedHorizontalStack, ShapesScaleWithTheGroup) {
  FakeDocument doc;
  build(doc, fixedHorizontal());
  EXPECT_NEAR(doc.number("Sheet.11", "PinX"), 0.25, 1e-12);
  EXPECT_NEAR(doc.number("Sheet.11", "Width"), 1, 1e-12);
  EXPECT_NEAR(doc.number(copyName(1), "PinX"), 1.75, 1e-12);
  EXPECT_NEAR(doc.number(copyName(2), "PinX"), 3.25, 1e-12);
  EXPECT_DOUBLE_EQ(doc.number(copyName(1), "PinY"), 0.5);
  EXPECT_DOUBLE_EQ(doc.number(copyName(2), "PinY"), 0.25);

  // Spacing and width both double, so copy 2 moves to 2 * 2 + 2.5 * 1 = 6.5.
  doc.set("Sheet.10", "Width", "9");
  EXPECT_NEAR(doc.number(copyName(2), "PinX"), 6.5, 1e-12);
  EXPECT_NEAR(doc.number(copyName(2), "Width"), 2, 1e-12);
  // The scatter is half the group's height, so copy 1 rises to 0.5 + 0.5 = 1.
  doc.set("Sheet.10", "Height", "1");
  EXPECT_DOUBLE_EQ(doc.number(copyName(1), "PinY"), 1);
  EXPECT_DOUBLE_EQ(doc.number(copyName(1), "Height"), 1);
}

// A vertical fixed-count stack: N = 3, shape 0.5 wide and 1 high, s = 0.5, d = 0.25.
Writes fixedVertical() {
  Writes w;
  const std::string g = "Sheet.10";
  w.push_back({g, "Width", "0.5"});
  w.push_back({g, "Height", "4.5"});
  // The axes are swapped: spacing and shape length come from Height, the scatter from Width.
  w.push_back({g, "Scratch.A1", "Height* .111111111111111"});
  w.push_back({g, "Scratch.B1", "Width* .5"});
  w.push_back({g, "Scratch.C1", "1"});
  std::vector<std::string> shapes{"Sheet.11", copyName(1), copyName(2)};
  for (const std::string& s : shapes) {
    w.push_back({s, "FlipY", "0"});
    w.push_back({s, "LocPinY", "Height*FlipY"});
    w.push_back({s, "Scratch.C1", "Sheet.10!Scratch.A1"});
    w.push_back({s, "Scratch.D1", "Sheet.10!Scratch.B1"});
  }
  const std::string b = "Sheet.11";
  w.push_back({b, "PinX", "Sheet.10!Width*.5"});
  w.push_back({b, "PinY", "Guard(Sheet.10!Height*.0 + Scratch.C1/2)"});
  w.push_back({b, "Width", "Sheet.10!Width*1"});
  w.push_back({b, "Height", "Sheet.10!Height* .222222222222222"});
  addLabel(w);
  for (int k = 1; k < 3; ++k) {
    const std::string s = copyName(k);
    const std::string n = std::to_string(k);
    w.push_back(
        {s, "PinY", "Guard(Sheet.10!Height* .222222222222222*" + n + "+ Scratch.C1*" + n + ".5)"});
    w.push_back({s, "PinX", k % 2 ? "Guard(Sheet.10!Width*.5+Scratch.D1)" : "Sheet.10!Width*.5"});
    w.push_back({s, "Width", "Sheet.10!Width*1"});
    w.push_back({s, "Height", "Sheet.10!Height* .222222222222222"});
  }
  return w;
}

TEST(FixedVerticalStack, ShapesScaleWithTheGroup) {
  FakeDocument doc;
  build(doc, fixedVertical());
  EXPECT_NEAR(doc.number("Sheet.11", "PinY"), 0.25, 1e-12);
  EXPECT_NEAR(doc.number(copyName(2), "PinY"), 3.25, 1e-12);
  EXPECT_DOUBLE_EQ(doc.number(copyName(1), "PinX"), 0.5);  // scattered by d
  EXPECT_DOUBLE_EQ(doc.number(copyName(2), "PinX"), 0.25);
  doc.set("Sheet.10", "Height", "9");
  EXPECT_NEAR(doc.number(copyName(2), "Height"), 2, 1e-12);
}

}  // namespace
}  // namespace dvn::formula::test
