/*
 * Builds extendable shapes from drawn pieces, reads their options back from the finished group,
 * and reconfigures them in place. The fixture's state carries the options both ways: the build
 * takes them from it, ReadExtendOptions can fill it again from a group, and ReconfigureExtendable
 * applies it to the shape set in ReconfigureShape. Results are checked through the group's
 * formulas and values, the messages shown and the document's undo name.
 */
#include <gtest/gtest.h>

#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/Shape.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/reconfigure/BuiltExtendable.h"
#include "stackwell/reconfigure/ExtendRewrite.h"
#include "tests/stackwell/build/ExtendFixture.h"

namespace dvn::stackwell {
namespace {

using testing::ExtendKind;
using testing::ExtendTest;
using testing::FormulaOf;
using testing::SetFormula;
using testing::TopShape;
using testing::ValueOf;

constexpr double kTolerance = 1e-9;

struct ReadCase {
  ExtendKind kind;
  std::int16_t middle;
  const char* offset1;  // the options read back
  const char* offset2;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
  testing::PrintTo(c.kind, out);
  *out << " middle " << c.middle;
}

class ReconfigureExtendTest : public ExtendTest, public ::testing::WithParamInterface<ReadCase> {
 protected:
  // Every shape starts with spacings of 0.25 in. and 0.5 in., which the expected texts below rely
  // on; two different values show which end a spacing was read from.
  api::ShapePtr build(const ExtendKind& kind, std::int16_t middle = 0) {
    choose(kind, drawPieces(kind), "0.25 in.", "0.5 in.");
    state.ExtendMiddle = middle;
    EXPECT_TRUE(buildExtendable());
    return TopShape(page);
  }
};

// A two-piece shape has only the spacing beside its static end: both options take it, so that
// it stays there when the shape is turned.
TEST_P(ReconfigureExtendTest, ReadsTheOptionsBackAfterAResize) {
  const ReadCase& c = GetParam();
  const api::ShapePtr group = build(c.kind, c.middle);
  // The group becomes 6 long along its axis and 2 across. The spacings are compared as text, so
  // they must come back as they were typed, not as scaled numbers.
  group->ResizeAsUser(c.kind.vertical ? 2 : 6, c.kind.vertical ? 6 : 2);
  const auto built = ReadBuiltExtendable(group);
  ASSERT_TRUE(built);
  StackwellState read;
  ReadExtendOptions(*built, read);
  EXPECT_EQ(read.ShapeKind, 1);
  EXPECT_EQ(read.ExtendShapeType, c.kind.threePieces ? 1 : 0);
  EXPECT_EQ(read.ExtendAlignment, c.kind.vertical ? 1 : 0);
  EXPECT_EQ(read.ExtendMiddle, c.middle);
  EXPECT_EQ(read.Offset1Text, c.offset1);
  EXPECT_EQ(read.Offset2Text, c.offset2);
}

// With two pieces the horizontal shape keeps the second spacing and the vertical one the first, so
// both options read 0.5 in. or 0.25 in. alike.
INSTANTIATE_TEST_SUITE_P(Kinds, ReconfigureExtendTest,
                         ::testing::Values(ReadCase{{false, false}, 0, "0.5 in.", "0.5 in."},
                                           ReadCase{{false, true}, 0, "0.25 in.", "0.25 in."},
                                           ReadCase{{true, false}, 0, "0.25 in.", "0.5 in."},
                                           ReadCase{{true, true}, 0, "0.25 in.", "0.5 in."},
                                           ReadCase{{true, false}, 1, "0.25 in.", "0.5 in."},
                                           ReadCase{{true, true}, 2, "0.25 in.", "0.5 in."}));

// Has a suite name of its own so that its plain tests can share build(); they run without a
// parameter, so GetParam() must not be called in them.
class ReconfigureExtendRewriteTest : public ReconfigureExtendTest {};

TEST_F(ReconfigureExtendRewriteTest, ReadsAnEditedSpacingAndRewritesTheSpacingsInPlace) {
  const api::ShapePtr group = build({.threePieces = true});
  group->MoveAsUser(3, 2);
  SetFormula(group, "Prop.Right_Spacing", "0.3 in.");
  const auto built = ReadBuiltExtendable(group);
  ASSERT_TRUE(built);
  // Reads into the fixture's state so that the rewrite starts from the shape's own options, the
  // edited 0.3 in. included; only the first spacing is changed after this.
  ReadExtendOptions(*built, state);
  EXPECT_EQ(state.Offset2Text, "0.3 in.");
  const double width = ValueOf(group, "Width");
  state.ReconfigureShape = group;
  state.Offset1Text = "0.1 in.";
  EXPECT_TRUE(ReconfigureExtendable(state, progress));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(FormulaOf(group, "Prop.Left_Spacing"), "0.1 in.");
  EXPECT_EQ(FormulaOf(group, "Prop.Right_Spacing"), "0.3 in.");
  // The property's formula and the value computed in the group's scratch cell must both follow the
  // new spacing.
  EXPECT_NEAR(ValueOf(group, "Scratch.A1"), 0.1, kTolerance);
  EXPECT_NEAR(ValueOf(group, "PinX"), 3, kTolerance);
  EXPECT_NEAR(ValueOf(group, "PinY"), 2, kTolerance);
  EXPECT_NEAR(ValueOf(group, "Width"), width, kTolerance);
  EXPECT_EQ(app->ActiveDocument()->UndoName(), "Reconfigure Extendable Shape");
  // A single undo has to bring back the old spacing, so the rewrite must be one undo step.
  app->ActiveDocument()->Undo();
  EXPECT_EQ(FormulaOf(group, "Prop.Left_Spacing"), "0.25 in.");
}

TEST_F(ReconfigureExtendRewriteTest, ARefusedSpacingOrAShapeNotOursChangesNothing) {
  const api::ShapePtr group = build({.threePieces = true});
  state.ReconfigureShape = group;
  state.Offset1Text = "0.1 in.";
  // The first spacing is valid and the second is not. The left property must still read 0.25 in.,
  // which shows that nothing is written before both are accepted.
  state.Offset2Text = "nonsense(";
  EXPECT_FALSE(ReconfigureExtendable(state, progress));
  EXPECT_EQ(FormulaOf(group, "Prop.Left_Spacing"), "0.25 in.");
  EXPECT_NE(app->ActiveDocument()->UndoName(), "Reconfigure Extendable Shape");
  state.ReconfigureShape = drawRectangle(1, 1, 2, 2);
  EXPECT_FALSE(ReconfigureExtendable(state, progress));
  // The second call still carries the refused spacing yet adds only text 146, so an unrecognised
  // shape is reported before its options are looked at.
  EXPECT_EQ(messages(), (std::vector<QString>{Text(136), Text(146)}));
}

}  // namespace
}  // namespace dvn::stackwell
