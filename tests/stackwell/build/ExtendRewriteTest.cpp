/*
 * Reconfigures built extendable shapes and checks that they end up as a new build of the same
 * options would. The parameterised test builds a shape, rewrites it, records how it looks, then
 * builds a fresh one from new pieces and compares the two. The later tests cover what such a
 * comparison leaves out: copies remade for a new length, colours and text, undo, a rewrite that
 * fails half way, and options read back from the shape. State is shared between the steps, so
 * ReconfigureShape has to be set before a rewrite and cleared before another build in the same
 * test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Document.h"
#include "host/api/Shape.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/reconfigure/BuiltExtendable.h"
#include "stackwell/reconfigure/ExtendRewrite.h"
#include "tests/stackwell/build/ExtendFixture.h"
#include "tests/stackwell/build/SeenShape.h"

namespace dvn::stackwell {
namespace {

using testing::Box;
using testing::BoxOf;
using testing::ExpectSameShape;
using testing::ExtendKind;
using testing::ExtendTest;
using testing::FormulaOf;
using testing::MembersOf;
using testing::Pieces;
using testing::Seen;
using testing::SeenOf;
using testing::SetFormula;
using testing::TopShape;
using testing::ValueOf;
using testing::Visible;

constexpr double kTolerance = 1e-5;

// One set of extend options.
struct Options {
  ExtendKind kind;
  std::int16_t middle = 0;
  const char* offset1 = "0.25 in.";
  const char* offset2 = "0.5 in.";
};

struct RewriteCase {
  const char* name;
  Options built;
  Options rewritten;                                // same piece count
  std::optional<std::pair<double, double>> resize;  // width and height of the built shape
};

void PrintTo(const RewriteCase& c, std::ostream* out) {
  *out << c.name;
}

// The group's own cells a build writes, as formulas or values.
void ExpectSameGroupCells(const api::ShapePtr& actual, const api::ShapePtr& expected) {
  for (const char* row : {"Left_Spacing", "Right_Spacing", "Top_Spacing", "Bottom_Spacing"}) {
    const std::string cell = std::string("Prop.") + row;
    // Which spacing rows exist depends on the direction and the number of pieces, so a row left
    // over from before a turn fails here.
    ASSERT_EQ(actual->CellExists(cell, 0), expected->CellExists(cell, 0)) << row;
    if (expected->CellExists(cell, 0)) {
      // Compared as formulas, so that a text such as 3 mm has to survive as typed and not just as
      // an equal length.
      EXPECT_EQ(FormulaOf(actual, cell), FormulaOf(expected, cell));
    }
  }
  // Values are enough here: the formulas may differ as long as they come to the same lengths.
  for (const char* cell : {"Scratch.A1", "Scratch.B1", "Scratch.X1", "Scratch.Y1", "Scratch.C1"})
    EXPECT_NEAR(ValueOf(actual, cell), ValueOf(expected, cell), kTolerance) << cell;
  EXPECT_EQ(FormulaOf(actual, "Scratch.D1"), FormulaOf(expected, "Scratch.D1"));
}

class ExtendRewriteTest : public ExtendTest, public ::testing::WithParamInterface<RewriteCase> {
 protected:
  // Builds the options from the sample's pieces, resized as the case says.
  api::ShapePtr build(const Options& options, Pieces& pieces,
                      const std::optional<std::pair<double, double>>& size) {
    pieces = drawPieces(options.kind);
    choose(options.kind, pieces, options.offset1, options.offset2);
    state.ExtendMiddle = options.middle;
    EXPECT_TRUE(buildExtendable());
    const api::ShapePtr group = TopShape(page);
    if (!size) return group;
    // The size is that of the shape as first built. A fresh build in the other direction gets it
    // swapped: for 6 x 1.5 in. turned to vertical, the new group is made 1.5 in. wide and 6 in.
    // high.
    if (options.kind.vertical == GetParam().built.kind.vertical)
      group->ResizeAsUser(size->first, size->second);
    else
      group->ResizeAsUser(size->second, size->first);
    return group;
  }

  bool rewrite(const api::ShapePtr& group, const Options& options) {
    const auto built = ReadBuiltExtendable(group);
    EXPECT_TRUE(built);
    if (!built) return false;
    // The options are read from the shape first and the case's values laid over them; the other
    // way round, the read would replace the new options. The piece count is not laid over, which
    // is why a case must keep it.
    ReadExtendOptions(*built, state);
    state.ReconfigureShape = group;
    state.ExtendAlignment = options.kind.vertical ? 1 : 0;
    state.ExtendMiddle = options.middle;
    state.Offset1Text = options.offset1;
    state.Offset2Text = options.offset2;
    const bool done = ReconfigureExtendable(state, progress);
    // Cleared so that the build which follows in the same test does not start with a shape still
    // set for reconfiguring.
    state.ReconfigureShape.reset();
    return done;
  }
};

// The rewritten shape keeps its place and looks as a new build of the new options from the
// same pieces (turned with the shape), resized the same way, looks.
TEST_P(ExtendRewriteTest, LooksAsANewBuildOfTheOptionsFromTheSamePieces) {
  const RewriteCase& c = GetParam();
  Pieces pieces;
  const api::ShapePtr group = build(c.built, pieces, c.resize);
  // Taken before the rewrite, as the rewrite changes this same group in place.
  const double pinX = ValueOf(group, "PinX"), pinY = ValueOf(group, "PinY");
  ASSERT_TRUE(rewrite(group, c.rewritten));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(app->ActiveDocument()->UndoName(), "Reconfigure Extendable Shape");
  EXPECT_NEAR(ValueOf(group, "PinX"), pinX, kTolerance);
  EXPECT_NEAR(ValueOf(group, "PinY"), pinY, kTolerance);
  const bool vertical = c.rewritten.kind.vertical;
  // Recorded now, because the fresh build below puts new pieces into the state and a new top shape
  // on the page.
  const Seen rewritten = SeenOf(group, pieces, vertical);

  Pieces freshPieces;
  const api::ShapePtr fresh = build(c.rewritten, freshPieces, c.resize);
  ExpectSameShape(rewritten, SeenOf(fresh, freshPieces, vertical));
  ExpectSameGroupCells(group, fresh);
  // Copies are made for the length at the time. A fresh shape gets its copies before it is
  // resized, a rewritten one after, so the counts need agree only when there was no resize.
  if (!c.resize) {
    EXPECT_EQ(MembersOf(group).size(), MembersOf(fresh).size());
  }
  // The result must still be recognised as an extendable shape, or it could not be reconfigured
  // again.
  ASSERT_TRUE(ReadBuiltExtendable(group));
}

INSTANTIATE_TEST_SUITE_P(
    Options, ExtendRewriteTest,
    ::testing::Values(
        RewriteCase{"StretchToTile", {{true, false}}, {{true, false}, 1}, std::nullopt},
        RewriteCase{"StretchToSpaceResized", {{true, false}}, {{true, false}, 2}, {{9, 2}}},
        RewriteCase{"TileToStretchVertical", {{true, true}, 1}, {{true, true}, 0}, {{1.5, 7}}},
        RewriteCase{"SameOptionsAfterAResize", {{true, false}, 1}, {{true, false}, 1}, {{8, 3}}},
        RewriteCase{
            "NewSpacings", {{true, true}, 2}, {{true, true}, 2, "0.1 in.", "3 mm"}, {{2, 12}}},
        RewriteCase{"TurnedThreePieces", {{true, false}}, {{true, true}}, {{6, 1.5}}},
        RewriteCase{"TurnedToTiles", {{true, true}, 2}, {{true, false}, 1}, std::nullopt},
        RewriteCase{"TurnedTwoPieces", {{false, false}}, {{false, true}}, {{5, 1}}},
        RewriteCase{"TurnedBackTwoPieces", {{false, true}}, {{false, false}}, std::nullopt},
        RewriteCase{
            "TwoPiecesNewSpacing", {{false, true}}, {{false, true}, 0, "0.75 in."}, {{1, 4}}}),
    [](const ::testing::TestParamInfo<RewriteCase>& param) { return param.param.name; });

class ExtendRewriteEffectsTest : public ExtendTest {};

// A tiled shape stretched past its copies is remade with copies for its length; the pieces keep
// their colours and text, and one undo puts the shape back as it was.
TEST_F(ExtendRewriteEffectsTest, RemakesTheCopiesForTheLengthKeepsPropertiesAndUndoesWhole) {
  const ExtendKind kind{.threePieces = true};
  const Pieces pieces = drawPieces(kind);
  choose(kind, pieces);
  state.ExtendMiddle = 1;
  ASSERT_TRUE(buildExtendable());
  const api::ShapePtr group = TopShape(page);
  // Without spacings, 41 in. less two ends of 0.5 in. leaves 40 in., room for 20 tiles of 2 in.
  group->ResizeAsUser(41, 1);
  // The colour is set on the stretchable piece alone and after the build, so finding it on the
  // other tiles later shows that they were made anew from this piece.
  SetFormula(pieces.stretchable, "FillForegnd", "5");
  SetFormula(pieces.firstEnd, "FillForegnd", "7");
  group->SetText("Road");
  // Boxes are kept as plain numbers because the rewrite deletes and moves the shapes they were
  // measured on.
  const std::vector<Box> before = [&] {
    std::vector<Box> boxes;
    for (const api::ShapePtr& member : MembersOf(group)) boxes.push_back(BoxOf(member));
    return boxes;
  }();
  // Two ends and the ten tiles that a build makes; the resize to 41 in. adds none.
  ASSERT_EQ(before.size(), 12u);

  state.ReconfigureShape = group;
  ASSERT_TRUE(ReconfigureExtendable(state, progress));
  const std::vector<api::ShapePtr> members = MembersOf(group);
  ASSERT_EQ(members.size(), 52u);  // 20 whole tiles fit: three times as many, at most 50
  int shown = 0;
  for (const api::ShapePtr& member : members) {
    // The ends are told apart by key; what remains is the stretchable piece and its copies.
    if (member->Key() == pieces.firstEnd->Key() || member->Key() == pieces.secondEnd->Key())
      continue;
    EXPECT_EQ(ValueOf(member, "FillForegnd"), 5);
    if (Visible(BoxOf(member))) {
      ++shown;
      // The 20 tiles fill the 40 in. exactly, so each one shown keeps its own length of 2 in.
      EXPECT_NEAR(ValueOf(member, "Width"), 2, kTolerance);
    }
  }
  EXPECT_EQ(shown, 20);
  EXPECT_EQ(ValueOf(pieces.firstEnd, "FillForegnd"), 7);
  EXPECT_EQ(group->Text(), "Road");

  app->ActiveDocument()->Undo();
  const std::vector<api::ShapePtr> restored = MembersOf(group);
  ASSERT_EQ(restored.size(), before.size());
  // Members are compared by position, so the undo has to bring back their order as well as their
  // places.
  for (std::size_t i = 0; i < restored.size(); ++i) {
    SCOPED_TRACE(i);
    const Box box = BoxOf(restored[i]);
    EXPECT_NEAR(box.left, before[i].left, kTolerance);
    EXPECT_NEAR(box.width, before[i].width, kTolerance);
  }
}

// A step that fails half way (here a guarded group cell refuses the variant's formula) takes
// back what the rewrite had done already: the copies it deleted are there again.
TEST_F(ExtendRewriteEffectsTest, AFailureHalfWayLeavesTheShapeAsItWas) {
  const ExtendKind kind{.threePieces = true};
  const Pieces pieces = drawPieces(kind);
  choose(kind, pieces);
  state.ExtendMiddle = 2;
  ASSERT_TRUE(buildExtendable());
  const api::ShapePtr group = TopShape(page);
  // The guarded formula computes what the build's own does, so the shape looks the same, but an
  // ordinary write to the cell is now refused. Turning the shape needs such a write, since the
  // spacing must then follow the width.
  group->Cells("Scratch.X1")->SetFormulaForce("GUARD((Height/ 1)*Scratch.A1)");
  // Read after the forced write, so an unchanged name at the end means that the failed rewrite
  // left no undo step of its own.
  const std::string undoName = app->ActiveDocument()->UndoName();
  state.ReconfigureShape = group;
  state.ExtendAlignment = 1;
  EXPECT_FALSE(ReconfigureExtendable(state, progress));
  EXPECT_EQ(messages(), std::vector<QString>{Text(113)});
  EXPECT_EQ(app->ActiveDocument()->UndoName(), undoName);
  EXPECT_EQ(MembersOf(group).size(), 12u);
  const auto built = ReadBuiltExtendable(group);
  // The options read back must be the old ones too: still horizontal and still with middle 2,
  // although the state asked for a turn.
  ASSERT_TRUE(built);
  EXPECT_FALSE(built->vertical);
  EXPECT_EQ(built->middle, 2);
}

// Turned, a two-piece shape keeps the spacing beside its static end, now on its other side.
TEST_F(ExtendRewriteEffectsTest, ATurnedTwoPieceShapeKeepsItsSpacing) {
  const ExtendKind kind{};
  choose(kind, drawPieces(kind), "0 in.", "0.5 in.");
  ASSERT_TRUE(buildExtendable());
  const api::ShapePtr group = TopShape(page);
  const auto built = ReadBuiltExtendable(group);
  ASSERT_TRUE(built);
  // Only the alignment is changed after this. The spacing has to come through the read options, as
  // a horizontal two-piece shape takes it from the second text and a vertical one from the first.
  ReadExtendOptions(*built, state);
  state.ReconfigureShape = group;
  state.ExtendAlignment = 1;
  ASSERT_TRUE(ReconfigureExtendable(state, progress));
  EXPECT_EQ(FormulaOf(group, "Prop.Top_Spacing"), "0.5 in.");
  // The old side's row must go, or the shape would offer a spacing that it no longer has.
  EXPECT_FALSE(group->CellExists("Prop.Right_Spacing", 0));
  EXPECT_NEAR(ValueOf(group, "Scratch.Y1"), 0.5, kTolerance);
}

// The options read back from a shape rewrite it as it is.
TEST_F(ExtendRewriteEffectsTest, TheOptionsReadBackChangeNothingYouSee) {
  for (const ExtendKind kind : {ExtendKind{false, false}, ExtendKind{false, true},
                                ExtendKind{true, false}, ExtendKind{true, true}}) {
    SCOPED_TRACE(kind.threePieces * 2 + kind.vertical);
    const Pieces pieces = drawPieces(kind);
    choose(kind, pieces, "0.2 in.", "0.3 in.");
    ASSERT_TRUE(buildExtendable());
    const api::ShapePtr group = TopShape(page);
    // The shape is made 7 in. long and 3 in. across, so 0.2 in. of spacing is drawn as 0.6 in.
    // Rewriting with the text read back must keep that scale and not fall back to 0.2 in.
    group->ResizeAsUser(kind.vertical ? 3 : 7, kind.vertical ? 7 : 3);
    const Seen before = SeenOf(group, pieces, kind.vertical);
    const auto built = ReadBuiltExtendable(group);
    ASSERT_TRUE(built);
    ReadExtendOptions(*built, state);
    state.ReconfigureShape = group;
    ASSERT_TRUE(ReconfigureExtendable(state, progress));
    ExpectSameShape(SeenOf(group, pieces, kind.vertical), before);
    // The next pass builds a new shape from new pieces, so the one just rewritten must no longer
    // be set.
    state.ReconfigureShape.reset();
  }
}

}  // namespace
}  // namespace dvn::stackwell
