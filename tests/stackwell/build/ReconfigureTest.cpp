/*
 * Builds stacks of four shapes, reads their options back from the group, and rewrites them in
 * place with six. The parameterised tests run for fixed and variable counts, horizontal and
 * vertical, because the two kinds answer a resize differently: one stretches its spacing and
 * shapes, the other shows more or fewer copies. The fixture's state passes the options to
 * ReconfigureStack, and undo names and messages show whether a rewrite took place.
 */
#include <gtest/gtest.h>

#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Shape.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/reconfigure/BuiltStack.h"
#include "stackwell/reconfigure/StackRewrite.h"
#include "tests/stackwell/build/StackFixture.h"

namespace dvn::stackwell {
namespace {

using testing::FormulaOf;
using testing::MembersByOrder;
using testing::SetFormula;
using testing::Stack;
using testing::StackOptions;
using testing::StackTest;
using testing::ValueOf;

constexpr double kTolerance = 1e-9;

StackOptions Kind(bool fixed, bool vertical) {
  return {.fixed = fixed,
          .vertical = vertical,
          .count = 4,
          .spacing = "0.2 in.",
          .scattering = "0.1 in."};
}

struct KindCase {
  bool fixed, vertical;
};

void PrintTo(const KindCase& c, std::ostream* out) {
  *out << (c.fixed ? "fixed " : "variable ") << (c.vertical ? "vertical" : "horizontal");
}

class ReconfigureTest : public StackTest, public ::testing::WithParamInterface<KindCase> {
 protected:
  StackOptions options() const { return Kind(GetParam().fixed, GetParam().vertical); }
  // The cell that holds the stack's length along its axis; cross() names the other one, so one
  // test body serves both directions.
  QString along() const { return GetParam().vertical ? "Height" : "Width"; }
  QString cross() const { return GetParam().vertical ? "Width" : "Height"; }
  double value(const Stack& stack, const QString& cell) {
    return ValueOf(stack.group, cell.toStdString());
  }
  // Sets the options to 6 shapes and rewrites the stack; its members after.
  Stack reconfigureToSix(const Stack& stack) {
    // Only the count changes; the other options stay in state as the build left them.
    state.ReconfigureShape = stack.group;
    state.stackCount = 6;
    EXPECT_TRUE(ReconfigureStack(state, progress));
    EXPECT_TRUE(messages().empty());
    StackOptions six = options();
    six.count = 6;
    // The members are looked up again with the new count, since the Stack passed in describes the
    // four-shape build.
    return MembersByOrder(stack.group, six);
  }
};

TEST_P(ReconfigureTest, ReadsTheOptionsBackFromABuiltStack) {
  const Stack stack = buildFrom(drawSource(), options());
  // A fresh state, so the values checked below come from the group and not from the options it was
  // built with.
  StackwellState read;
  const auto built = ReadBuiltStack(stack.group);
  ASSERT_TRUE(built);
  ReadStackOptions(*built, read);
  EXPECT_EQ(read.ShapeKind, 0);
  EXPECT_EQ(read.stackType, GetParam().fixed ? 1 : 0);
  EXPECT_EQ(read.stackAlignment, GetParam().vertical ? 1 : 0);
  EXPECT_EQ(read.stackCount, 4);
  EXPECT_EQ(read.stackSpacing, "0.2 in.");
  EXPECT_EQ(read.stackScattering, "0.1 in.");
}

// A fixed-count stack's spacing scales with its length; a variable-count stack's follows its
// property, and its length only shows more or fewer copies.
TEST_P(ReconfigureTest, ReadsTheSpacingAsTheStackShowsItAfterAResizeAndAPropertyEdit) {
  const Stack stack = buildFrom(drawSource(), options());
  const double length = value(stack, along());
  // Doubles the length along the axis. A fixed-count stack's spacing goes from 0.2 to 0.4 with it,
  // while a variable-count stack reads the 0.3 set in its property; the scattering stays 0.1 in
  // both, and the count stays 4 however many copies the new length shows.
  stack.group->ResizeAsUser(GetParam().vertical ? 1 : 2 * length,
                            GetParam().vertical ? 2 * length : 0.5);
  if (!GetParam().fixed) SetFormula(stack.group, "Prop.Spacing", "0.3 in.");
  const auto built = ReadBuiltStack(stack.group);
  ASSERT_TRUE(built);
  EXPECT_EQ(built->count(), 4);
  EXPECT_NEAR(built->spacing(), GetParam().fixed ? 0.4 : 0.3, kTolerance);
  EXPECT_NEAR(built->scattering(), 0.1, kTolerance);
}

TEST_P(ReconfigureTest, RewritesTheStackInPlaceKeepingPositionAndProperties) {
  const Stack stack = buildFrom(drawSource(), options());
  stack.group->MoveAsUser(3, 2);
  stack.group->SetText("Sales");
  if (!GetParam().fixed)
    SetFormula(stack.group, "Prop.Back_Color", "INDEX(2,Prop.Back_Color.Format)");
  const std::string colour = GetParam().fixed ? "" : FormulaOf(stack.group, "Prop.Back_Color");
  const double length = value(stack, along());
  const Stack six = reconfigureToSix(stack);
  // Six shapes are five copies and one more that is not counted among them.
  ASSERT_EQ(six.copies.size(), 5u);
  EXPECT_NEAR(value(six, "PinX"), 3, kTolerance);
  EXPECT_NEAR(value(six, "PinY"), 2, kTolerance);
  EXPECT_NEAR(value(six, cross()), GetParam().vertical ? 1 : 0.5, kTolerance);
  EXPECT_EQ(stack.group->Text(), "Sales");
  if (!GetParam().fixed) {
    EXPECT_EQ(FormulaOf(stack.group, "Prop.Back_Color"), colour);
  }
  // A fixed-count stack keeps its length; a variable-count one grows to show all six.
  const double source = GetParam().vertical ? 0.5 : 1;
  // A variable-count stack needs one shape and one spacing for each of its six: 6 * (1 + 0.2) =
  // 7.2 horizontally, 6 * (0.5 + 0.2) = 4.2 vertically.
  EXPECT_NEAR(value(six, along()), GetParam().fixed ? length : 6 * (source + 0.2), kTolerance);
  // In a fixed-count stack each shape gets a sixth of the kept length, less the spacing: a length
  // of 4.8 gives 4.8 / 6 - 0.2 = 0.6.
  const double shape = GetParam().fixed ? length / 6 - 0.2 : source;
  for (const api::ShapePtr& member : six.shapes())
    EXPECT_NEAR(ValueOf(member, along().toStdString()), shape, kTolerance);
  // The rewritten formulas still follow the group: a variable-count stack's shapes keep their
  // proportions when it doubles, a fixed-count stack's their share of the length.
  const double groupLength = value(six, along()) * (GetParam().fixed ? 1 : 2);
  // The cross size doubles for both kinds, but only the variable-count stack also doubles in
  // length. A fixed-count stack's shapes must therefore keep their size along the axis.
  stack.group->ResizeAsUser(GetParam().vertical ? 2 : groupLength,
                            GetParam().vertical ? groupLength : 1);
  for (const api::ShapePtr& member : six.shapes())
    EXPECT_NEAR(ValueOf(member, along().toStdString()), GetParam().fixed ? shape : 2 * shape,
                kTolerance);
  // The first undo takes back the resize, which leaves the rewrite as the latest step; the second
  // takes back the rewrite whole, and the stack reads as four again.
  app->ActiveDocument()->Undo();
  EXPECT_EQ(app->ActiveDocument()->UndoName(), "Reconfigure Stack");
  app->ActiveDocument()->Undo();
  EXPECT_EQ(ReadBuiltStack(stack.group)->count(), 4);
}

TEST_P(ReconfigureTest, ARefusedOptionLeavesTheStackAsItWas) {
  const Stack stack = buildFrom(drawSource(), options());
  state.ReconfigureShape = stack.group;
  state.stackCount = 6;
  // The count of 6 is valid on its own, so a count still at 4 afterwards shows that one refused
  // option holds back the others.
  state.stackSpacing = "nonsense(";
  EXPECT_FALSE(ReconfigureStack(state, progress));
  ASSERT_EQ(messages().size(), 1u);
  // Both texts are joined into a single message, so one refusal shows one message.
  EXPECT_EQ(messages()[0], Text(124) + Text(126));
  const auto built = ReadBuiltStack(stack.group);
  ASSERT_TRUE(built);
  EXPECT_EQ(built->count(), 4);
  EXPECT_NE(app->ActiveDocument()->UndoName(), "Reconfigure Stack");
}

// The rewrite works in the document the command line names, whichever is active.
TEST_P(ReconfigureTest, RewritesAStackInADocumentThatIsNotActive) {
  const Stack stack = buildFrom(drawSource(), options());
  // The document and page are noted before Documents()->Add, which makes the new document the
  // active one.
  state.ReconfigureDocument = app->ActiveDocument();
  state.ReconfigurePage = page;
  app->Documents()->Add("");
  ASSERT_NE(app->ActiveDocument()->Key(), state.ReconfigureDocument->Key());
  EXPECT_EQ(reconfigureToSix(stack).copies.size(), 5u);
  EXPECT_EQ(state.ReconfigureDocument->UndoName(), "Reconfigure Stack");
  // The empty undo name shows that no step was recorded in the active document by mistake.
  EXPECT_EQ(app->ActiveDocument()->UndoName(), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReconfigureTest,
                         ::testing::Values(KindCase{true, false}, KindCase{true, true},
                                           KindCase{false, false}, KindCase{false, true}));

class ReconfigureRefusalTest : public StackTest {};

TEST_F(ReconfigureRefusalTest, AShapeThatIsNotAStackOfOursIsNotRead) {
  EXPECT_FALSE(ReadBuiltStack(drawSource()));
  const Stack stack = buildFrom(drawSource(), Kind(false, false));
  // The group keeps its other members, but without its label it no longer counts as a stack, so
  // the reconfigure reports text 146 and stops.
  stack.label->Delete();
  EXPECT_FALSE(ReadBuiltStack(stack.group));
  state.ReconfigureShape = stack.group;
  EXPECT_FALSE(ReconfigureStack(state, progress));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], Text(146));
}

}  // namespace
}  // namespace dvn::stackwell
