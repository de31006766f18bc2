/*
 * Tests how building an extendable shape fails, is cancelled or ignores input that does not
 * concern it. A test draws the pieces, records them with choose, runs the build and then checks
 * the result, the message texts and what is left on the page. It also checks that application
 * settings are back in place and whether CancelRequested ends the wizard: -1 does, 0 leaves it
 * open.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"
#include "stackwell/NumberedTexts.h"
#include "tests/stackwell/build/ExtendFixture.h"

namespace dvn::stackwell {
namespace {

using testing::ExtendKind;
using testing::ExtendTest;
using testing::FormulaOf;
using testing::Pieces;
using testing::SetFormula;

// Lists the keys from bottom to top. Equal lists mean the same shapes in the same stacking order,
// so a new group would show as a difference.
std::vector<std::uint64_t> PageKeys(const api::PagePtr& page) {
  std::vector<std::uint64_t> keys;
  for (const api::ShapePtr& shape : testing::ShapesOf(page)) keys.push_back(shape->Key());
  return keys;
}

// The parameter is the pair of spacing texts, one of them unreadable as a length.
class ExtendOffsetTest : public ExtendTest,
                         public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
};

TEST_P(ExtendOffsetTest, RefusedSpacingStopsBeforeAnythingIsGrouped) {
  const ExtendKind kind{true, false};
  const Pieces pieces = drawPieces(kind);
  choose(kind, pieces, GetParam().first, GetParam().second);
  const std::vector<std::uint64_t> before = PageKeys(page);
  // The spacings are tried on the first end, so its width formula must be the old one again after
  // the refusal.
  const std::string width = FormulaOf(pieces.firstEnd, "Width");
  EXPECT_FALSE(buildExtendable());
  EXPECT_EQ(messages(), std::vector<QString>{"Invalid offset value"});
  EXPECT_EQ(PageKeys(page), before);
  EXPECT_EQ(FormulaOf(pieces.firstEnd, "Width"), width);
  EXPECT_EQ(state.CancelRequested, 0);
}

// Puts the bad text in either place, since a three-piece shape uses both spacings.
INSTANTIATE_TEST_SUITE_P(Texts, ExtendOffsetTest,
                         ::testing::Values(std::pair{"abc", "0 in."}, std::pair{"0 in.", "abc"}));

// Whatever else the window has selected, the spacings are tried on the first end only.
TEST_F(ExtendTest, ASelectedShapeBesideThePiecesIsLeftAlone) {
  const ExtendKind kind{true, false};
  const Pieces pieces = drawPieces(kind);
  const api::ShapePtr other = drawRectangle(5, 5, 6, 6);
  // The guard makes this shape a witness: trying the spacings on the whole selection would run
  // into it.
  SetFormula(other, "Width", "GUARD(1)");
  window->DeselectAll();
  window->Select(other, api::kSelectAdd);
  choose(kind, pieces, "0.1 in.", "0.2 in.");
  EXPECT_TRUE(buildExtendable());
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(FormulaOf(other, "Width"), "GUARD(1)");
}

// A two-piece shape uses one spacing: the other box's text, left from a three-piece choice,
// is not tried.
TEST_F(ExtendTest, TheSpacingATwoPieceShapeDoesNotUseIsNotTried) {
  for (const ExtendKind kind : {ExtendKind{false, false}, ExtendKind{false, true}}) {
    SCOPED_TRACE(kind.vertical ? "vertical" : "horizontal");
    const Pieces pieces = drawPieces(kind);
    // The bad text goes where the kind does not look. A horizontal two-piece shape gets "abc"
    // first and must use the second text; a vertical one gets it second and must use the first.
    choose(kind, pieces, kind.vertical ? "0 in." : "abc", kind.vertical ? "abc" : "0 in.");
    EXPECT_TRUE(buildExtendable());
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(testing::TopShape(page)->IsGroup());
  }
}

enum class Role { FirstEnd, Stretchable, SecondEnd };

struct GuardedCase {
  const char* name;
  ExtendKind kind;
  Role guarded;
  int text;  // follows the piece's name
};

// GoogleTest finds this through the type's namespace and prints the case's name in place of its
// raw bytes.
void PrintTo(const GuardedCase& c, std::ostream* out) {
  *out << c.name;
}

class ExtendGuardedTest : public ExtendTest, public ::testing::WithParamInterface<GuardedCase> {};

// A piece whose local pin refuses plain writes: the group is made, the message names the piece.
TEST_P(ExtendGuardedTest, NamesThePieceThatCannotBeUsed) {
  const GuardedCase& c = GetParam();
  const Pieces pieces = drawPieces(c.kind);
  const api::ShapePtr& piece = c.guarded == Role::FirstEnd      ? pieces.firstEnd
                               : c.guarded == Role::Stretchable ? pieces.stretchable
                                                                : pieces.secondEnd;
  // Guards the local pin along the direction in which the pieces are joined: LocPinY for vertical
  // shapes, LocPinX for horizontal ones.
  SetFormula(piece, c.kind.vertical ? "LocPinY" : "LocPinX", "GUARD(Height*0.25)");
  choose(c.kind, pieces);
  // Set before the build so that the test can see whether the same response is back after the
  // failure.
  app->SetAlertResponse(6);
  EXPECT_FALSE(buildExtendable());
  EXPECT_EQ(messages(), std::vector<QString>{QString::fromStdString(piece->Name()) + Text(c.text)});
  EXPECT_EQ(state.CancelRequested, 0);
  // A failed build must give back what it changed for its duration: events are on again, the alert
  // response is the earlier one and the override cursor is gone.
  EXPECT_TRUE(app->EventsEnabled());
  EXPECT_EQ(app->AlertResponse(), 6);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // The failed build is undone whole: the pieces are back as they were, ungrouped.
  EXPECT_FALSE(testing::TopShape(page)->IsGroup());
  EXPECT_FALSE(piece->Parent());
  EXPECT_EQ(testing::FormulaOf(piece, c.kind.vertical ? "LocPinY" : "LocPinX"),
            "GUARD(Height*0.25)");
  // The failed build must not remain as a step that the user could undo.
  EXPECT_NE(app->ActiveDocument()->UndoName(), "Build Extendable Shape");
}

// The same role is named by its side. In three-piece shapes the first end is the right or top one
// and the second end the left or bottom one, each with its own text. The first end of a two-piece
// shape shares text 130 in both directions, and the stretchable piece uses 131 throughout.
INSTANTIATE_TEST_SUITE_P(
    Pieces, ExtendGuardedTest,
    ::testing::Values(GuardedCase{"StaticHorizontal", {false, false}, Role::FirstEnd, 130},
                      GuardedCase{"StaticVertical", {false, true}, Role::FirstEnd, 130},
                      GuardedCase{"Stretchable", {false, false}, Role::Stretchable, 131},
                      GuardedCase{"LeftEnd", {true, false}, Role::SecondEnd, 132},
                      GuardedCase{"RightEnd", {true, false}, Role::FirstEnd, 133},
                      GuardedCase{"BottomEnd", {true, true}, Role::SecondEnd, 134},
                      GuardedCase{"TopEnd", {true, true}, Role::FirstEnd, 135},
                      GuardedCase{"Middle", {true, true}, Role::Stretchable, 131}),
    [](const auto& test) { return std::string(test.param.name); });

// The bar moves by 5 per checkpoint; at 30 the variant has started.
TEST_F(ExtendTest, CancelStopsAtTheNextCheckpointWithoutAMessage) {
  const ExtendKind kind{true, true};
  choose(kind, drawPieces(kind));
  // Runs inside the build, at the moment it sets the bar to 30, much as a click on Cancel would
  // arrive midway. The bar must still show 30 at the end, which proves that no further step ran.
  progress.onValue = [this](double value) {
    if (value == 30) state.CancelRequested = -1;
  };
  EXPECT_FALSE(buildExtendable());
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(app->EventsEnabled());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(progress.value(), 30);
}

TEST_F(ExtendTest, WithoutADocumentAddsOneAndEndsTheWizard) {
  const ExtendKind kind{false, false};
  choose(kind, drawPieces(kind));
  // Closed after the pieces were chosen, so the state is filled in but the build finds no document
  // to work in.
  app->ActiveDocument()->CloseDiscarding();
  EXPECT_FALSE(buildExtendable());
  EXPECT_EQ(app->Documents()->Count(), 1);
  EXPECT_EQ(messages(), std::vector<QString>{Text(114)});
  // The same value that a cancel sets, here set by the build itself.
  EXPECT_EQ(state.CancelRequested, -1);
}

TEST_F(ExtendTest, AStencilWindowIsNotADrawing) {
  const ExtendKind kind{false, false};
  choose(kind, drawPieces(kind));
  // The added stencil becomes active in place of the drawing, which stays open behind it. The
  // build refuses but leaves CancelRequested at 0, so the user can switch windows and try again.
  app->Documents()->Add("Shapes.dvs");
  EXPECT_FALSE(buildExtendable());
  EXPECT_EQ(messages(), std::vector<QString>{Text(115)});
  EXPECT_EQ(state.CancelRequested, 0);
}

}  // namespace
}  // namespace dvn::stackwell
