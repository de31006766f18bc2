#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/preview/ExtendPreview.h"
#include "stackwell/preview/ExtendSource.h"
#include "stackwell/reconfigure/BuiltExtendable.h"
#include "stackwell/reconfigure/ExtendRewrite.h"
#include "tests/stackwell/build/ExtendFixture.h"
#include "tests/stackwell/build/SeenShape.h"

// Tiled middles with the tile formulas of the previous release: recognised, previewed, and
// rebuilt in place with the present ones.
namespace dvn::stackwell {
namespace {

using testing::BoxOf;
using testing::ExpectSameShape;
using testing::ExtendKind;
using testing::ExtendTest;
using testing::MembersOf;
using testing::Pieces;
using testing::Seen;
using testing::SeenOf;
using testing::SetFormula;
using testing::TopShape;
using testing::ValueOf;
using testing::Visible;

constexpr double kTolerance = 1e-5;

// The tile formulas the previous release wrote, cell by cell, put on every tile of a tiled
// middle built now from the same pieces; the group's Scratch.C1, which it did not have, emptied.
void WriteEarlierTiles(const BuiltExtendable& built) {
  const QString G = QString::fromStdString(built.group->Name());
  const QString m = QString::number(built.stretchableRow);
  const QString k = QString::number(built.tileRow);
  const QString cross = built.vertical ? "Width" : "Height";
  const double groupCross = ValueOf(built.group, cross.toStdString());
  const QString tile = "Scratch.A" + m, count = "Scratch.X" + k, gap = "Scratch.Y" + k,
                number = "Scratch.A" + k, start = "Scratch.B" + m;
  const QString room = "(Scratch.D" + m + "-Scratch.B" + m + "-Scratch.C" + m + "-(Scratch.X" + m +
                       "+Scratch.Y" + m + "))";
  const QString shown = number + "<=" + count;
  const QString F = G + "!" + cross + "*" + QString::number(built.middleCross / groupCross);
  const std::vector<std::pair<QString, QString>> formulas{
      {tile, G + "!" + cross + "*" + QString::number(built.middleLength / groupCross)},
      {"Scratch.B" + k, ""},
      {"Scratch.C" + k, ""},
      {count, "MAX(0,INT(" + room + "/" + tile + "))"},
      {gap,
       built.middle == 2 ? "(" + room + "-" + count + "*" + tile + ")/(" + count + "+1)" : "0"},
      {built.vertical ? "PinY" : "PinX", "GUARD(IF(" + shown + "," + start + "+Scratch.X" + m +
                                             "+" + gap + "+(" + number + "-1)*(" + tile + "+" +
                                             gap + ")," + start + "))"},
      {built.vertical ? "Height" : "Width", "GUARD(IF(" + shown + "," + tile + ",0.000001))"},
      {cross, "GUARD(IF(" + shown + ",(" + F + "),0.000001))"}};
  std::vector<api::ShapePtr> tiles = built.copies;
  tiles.push_back(built.stretchable);
  for (const api::ShapePtr& piece : tiles)
    for (const auto& [cell, formula] : formulas)
      piece->Cells(cell.toStdString())->SetFormulaForce(formula.toStdString());
  SetFormula(built.group, "Scratch.C1", "");
}

struct EarlierCase {
  const char* name = "";
  bool vertical = false;
  std::int16_t middle = 1;  // 1 tiled, 2 tiles spaced
  double length = 3;        // the group's, along the axis and across it, when reconfigured
  double cross = 1;
  double middleAcross = 1;  // the middle piece's cross size when built; the ends' is 1 in.
};

void PrintTo(const EarlierCase& c, std::ostream* out) {
  *out << c.name;
}

class LegacyTilesTest : public ExtendTest {
 protected:
  // Builds a tiled shape from the sample's pieces (10 tiles at 3 in.), the middle as thick as
  // the case says, with the earlier formulas when `earlier`, and resizes it.
  api::ShapePtr build(const EarlierCase& c, Pieces& pieces, bool earlier) {
    const ExtendKind kind{.threePieces = true, .vertical = c.vertical};
    window->DeselectAll();
    pieces = drawPieces(kind);
    SetFormula(pieces.stretchable, c.vertical ? "Width" : "Height",
               std::to_string(c.middleAcross) + " in.");
    choose(kind, pieces, "0.25 in.", "0.5 in.");
    state.ExtendMiddle = c.middle;
    EXPECT_TRUE(buildExtendable());
    const api::ShapePtr group = TopShape(page);
    if (earlier) WriteEarlierTiles(*ReadBuiltExtendable(group));
    resize(group, c);
    return group;
  }

  static void resize(const api::ShapePtr& group, const EarlierCase& c) {
    if (c.vertical)
      group->ResizeAsUser(c.cross, c.length);
    else
      group->ResizeAsUser(c.length, c.cross);
  }

  // Reconfigures the shape with the options read back from it, or with the direction and
  // middle of `to`.
  bool reconfigure(const api::ShapePtr& group, const std::optional<EarlierCase>& to = {}) {
    const std::optional<BuiltExtendable> built = ReadBuiltExtendable(group);
    EXPECT_TRUE(built);
    if (!built) return false;
    ReadExtendOptions(*built, state);
    if (to) {
      state.ExtendAlignment = to->vertical ? 1 : 0;
      state.ExtendMiddle = to->middle;
    }
    state.ReconfigureShape = group;
    const bool done = ReconfigureExtendable(state, progress);
    state.ReconfigureShape.reset();
    return done;
  }
};

class EarlierShapesTest : public LegacyTilesTest,
                          public ::testing::WithParamInterface<EarlierCase> {};

TEST_P(EarlierShapesTest, AreReadWithTheirMiddlePiecesAndOptions) {
  const EarlierCase& c = GetParam();
  Pieces pieces;
  const std::optional<BuiltExtendable> built = ReadBuiltExtendable(build(c, pieces, true));
  ASSERT_TRUE(built);
  EXPECT_TRUE(built->legacyTiles);
  EXPECT_TRUE(built->threePieces);
  EXPECT_EQ(built->vertical, c.vertical);
  EXPECT_EQ(built->middle, c.middle);
  EXPECT_EQ(built->firstEnd->Key(), pieces.firstEnd->Key());
  EXPECT_EQ(built->secondEnd->Key(), pieces.secondEnd->Key());
  EXPECT_EQ(built->stretchable->Key(), pieces.stretchable->Key());
  EXPECT_EQ(built->copies.size(), 9u);
  EXPECT_NEAR(built->middleLength, 2 * c.cross, kTolerance);
  EXPECT_NEAR(built->middleCross, c.cross * c.middleAcross, kTolerance);
  StackwellState read;
  ReadExtendOptions(*built, read);
  EXPECT_EQ(read.ExtendMiddle, c.middle);
  EXPECT_EQ(read.Offset1Text, "0.25 in.");
  EXPECT_EQ(read.Offset2Text, "0.5 in.");
}

// Reconfigured with the options read back, the shape keeps its place and looks as a shape built
// now from the same pieces, resized the same way, and again after both are stretched.
TEST_P(EarlierShapesTest, AreRebuiltInPlaceAsANewBuildOfTheSameOptions) {
  const EarlierCase& c = GetParam();
  Pieces pieces;
  const api::ShapePtr group = build(c, pieces, true);
  const double pinX = ValueOf(group, "PinX"), pinY = ValueOf(group, "PinY");
  ASSERT_TRUE(reconfigure(group));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(app->ActiveDocument()->UndoName(), "Reconfigure Extendable Shape");
  EXPECT_NEAR(ValueOf(group, "PinX"), pinX, kTolerance);
  EXPECT_NEAR(ValueOf(group, "PinY"), pinY, kTolerance);
  const Seen rewritten = SeenOf(group, pieces, c.vertical);
  const std::optional<BuiltExtendable> now = ReadBuiltExtendable(group);
  ASSERT_TRUE(now);
  EXPECT_FALSE(now->legacyTiles);

  Pieces freshPieces;
  const api::ShapePtr fresh = build(c, freshPieces, false);
  ExpectSameShape(rewritten, SeenOf(fresh, freshPieces, c.vertical));
  EXPECT_NEAR(ValueOf(group, "Scratch.C1"), ValueOf(fresh, "Scratch.C1"), kTolerance);
  EarlierCase longer = c;
  longer.length *= 2;
  resize(group, longer);
  resize(fresh, longer);
  ExpectSameShape(SeenOf(group, pieces, c.vertical), SeenOf(fresh, freshPieces, c.vertical));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EarlierShapesTest,
    ::testing::Values(EarlierCase{"Tiled", false, 1, 8, 1},
                      EarlierCase{"SpacedVertical", true, 2, 9.8, 1},
                      EarlierCase{"SqueezedBelowOneTileThinMiddle", false, 2, 2.5, 1, 0.5},
                      EarlierCase{"ThickerVertical", true, 1, 12, 2}),
    [](const ::testing::TestParamInfo<EarlierCase>& param) { return param.param.name; });

// Turned, and stretched or spaced, an earlier shape looks as one built now with those options.
TEST_F(LegacyTilesTest, ATurnedShapeWithAnotherMiddleLooksAsANewBuild) {
  const EarlierCase from{.length = 8, .cross = 1.5};
  for (const std::int16_t middle : {0, 2}) {
    SCOPED_TRACE(middle);
    const EarlierCase to{.vertical = true, .middle = middle, .length = 8, .cross = 1.5};
    Pieces pieces;
    const api::ShapePtr group = build(from, pieces, true);
    ASSERT_TRUE(reconfigure(group, to));
    const Seen rewritten = SeenOf(group, pieces, true);
    Pieces freshPieces;
    const api::ShapePtr fresh = build(to, freshPieces, false);
    ExpectSameShape(rewritten, SeenOf(fresh, freshPieces, true));
  }
}

// A shape saved by the previous release and opened again: stretched past its copies it leaves a
// gap; reconfigured, its tiles cover the length, its colours and text stay, and one undo
// brings back the earlier shape.
TEST_F(LegacyTilesTest, ASavedShapeReopenedIsRebuiltAndUndoneWhole) {
  Pieces pieces;
  const api::ShapePtr built = build({}, pieces, true);
  SetFormula(pieces.stretchable, "FillForegnd", "5");
  built->SetText("Road");
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string path = folder.filePath("road.dvg").toStdString();
  app->ActiveDocument()->SaveAs(path);
  app->ActiveDocument()->Close();
  app->Documents()->Open(path);
  const api::ShapePtr group = TopShape(app->ActivePage());
  group->ResizeAsUser(41, 1);
  const std::optional<BuiltExtendable> earlier = ReadBuiltExtendable(group);
  ASSERT_TRUE(earlier && earlier->legacyTiles);
  const Pieces opened{earlier->firstEnd, earlier->stretchable, earlier->secondEnd};
  const Seen before = SeenOf(group, opened, false);
  ASSERT_EQ(before.tiles.size(), 10u);
  EXPECT_LT(before.tiles.back().right() + 2, BoxOf(opened.firstEnd).left - 0.5);

  ASSERT_TRUE(reconfigure(group));
  ASSERT_EQ(MembersOf(group).size(), 52u);  // 19 whole tiles fit: three times as many, at most 50
  const Seen after = SeenOf(group, opened, false);
  ASSERT_EQ(after.tiles.size(), 19u);
  for (std::size_t i = 0; i < after.tiles.size(); ++i) {
    EXPECT_NEAR(after.tiles[i].left, 0.75 + 2.0 * static_cast<double>(i), kTolerance);
    EXPECT_NEAR(after.tiles[i].width, 2, kTolerance);
  }
  for (const api::ShapePtr& member : MembersOf(group)) {
    if (member->Key() != opened.firstEnd->Key() && member->Key() != opened.secondEnd->Key()) {
      EXPECT_EQ(ValueOf(member, "FillForegnd"), 5);
    }
  }
  EXPECT_EQ(group->Text(), "Road");

  app->ActiveDocument()->Undo();
  EXPECT_EQ(MembersOf(group).size(), 12u);
  ExpectSameShape(SeenOf(group, opened, false), before);
  const std::optional<BuiltExtendable> undone = ReadBuiltExtendable(group);
  ASSERT_TRUE(undone);
  EXPECT_TRUE(undone->legacyTiles);
}

// The options page previews an earlier shape as one built now from the same pieces.
TEST_F(LegacyTilesTest, ThePreviewMeasuresAnEarlierShapeAsANewOne) {
  const EarlierCase c{.middle = 2, .length = 8, .cross = 1.5};
  Pieces pieces;
  const api::ShapePtr earlier = build(c, pieces, true);
  const api::ShapePtr fresh = build(c, pieces, false);
  const ExtendChoice choice{.threePieces = true, .middle = 2, .offset1 = 0.25, .offset2 = 0.5};
  std::vector<ExtendMeasures> measures;
  for (const api::ShapePtr& group : {earlier, fresh}) {
    state.ReconfigureShape = group;
    const std::optional<ExtendSource> source = ExtendPreviewSource(state);
    ASSERT_TRUE(source);
    measures.push_back(MeasuresOf(*source, choice));
  }
  EXPECT_NEAR(measures[0].tile, 3, kTolerance);
  EXPECT_NEAR(measures[0].tile, measures[1].tile, kTolerance);
  EXPECT_NEAR(measures[0].firstEnd, measures[1].firstEnd, kTolerance);
  EXPECT_NEAR(measures[0].secondEnd, measures[1].secondEnd, kTolerance);
  EXPECT_NEAR(measures[0].endSpacing, measures[1].endSpacing, kTolerance);
  EXPECT_EQ(measures[0].copies, measures[1].copies);
}

// Tiles whose count was edited are no longer the earlier tiles: the reconfigure says so and
// changes nothing.
TEST_F(LegacyTilesTest, EditedEarlierTilesAreNotRecognised) {
  Pieces pieces;
  const api::ShapePtr group = build({.length = 8}, pieces, true);
  const std::optional<BuiltExtendable> built = ReadBuiltExtendable(group);
  ASSERT_TRUE(built);
  const std::string count = "Scratch.X" + std::to_string(built->tileRow);
  SetFormula(built->stretchable, count, "2");
  for (const api::ShapePtr& copy : built->copies) SetFormula(copy, count, "2");
  const std::string undoName = app->ActiveDocument()->UndoName();
  EXPECT_FALSE(ReadBuiltExtendable(group));
  state.ReconfigureShape = group;
  EXPECT_FALSE(ReconfigureExtendable(state, progress));
  EXPECT_EQ(messages(), std::vector<QString>{Text(146)});
  EXPECT_EQ(app->ActiveDocument()->UndoName(), undoName);
  EXPECT_EQ(MembersOf(group).size(), 12u);
}

}  // namespace
}  // namespace dvn::stackwell
