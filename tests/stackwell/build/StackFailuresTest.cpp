/*
 * Drives stack builds that fail or are cancelled and checks what they leave behind. The
 * parameterized test runs one bad option or source per case and compares the message, the host's
 * settings and the page with their state before the build. The tests after it cover a missing
 * drawing, a stencil in front and a cancel at two different moments. A cancel shows no message,
 * while a failure shows exactly one.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"
#include "stackwell/NumberedTexts.h"
#include "tests/stackwell/build/StackFixture.h"

namespace dvn::stackwell {
namespace {

using testing::SetFormula;
using testing::ShapesOf;
using testing::StackOptions;
using testing::StackTest;

// Keys of the page's shapes, bottom first.
std::vector<std::uint64_t> Keys(const std::vector<api::ShapePtr>& shapes) {
  // Comparing the lists in order reveals an added or removed shape and also a changed stacking
  // order.
  std::vector<std::uint64_t> keys;
  for (const api::ShapePtr& shape : shapes) keys.push_back(shape->Key());
  return keys;
}

struct Source {
  double width = 1;
  double height = 0.5;
  bool guarded = false;  // its LocPinX refuses plain writes
};

struct FailureCase {
  const char* name;
  StackOptions options;
  Source source;
  QString message;
  bool sourceSelected;  // failures before anything is copied select the source again
};

void PrintTo(const FailureCase& c, std::ostream* out) {
  *out << c.name;
}

class StackFailureTest : public StackTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StackFailureTest, ShowsItsMessageAndRestoresTheHostsSettings) {
  const FailureCase& c = GetParam();
  const api::ShapePtr shape = drawSource(c.source.width, c.source.height);
  if (c.source.guarded) SetFormula(shape, "LocPinX", "GUARD(Width*0.5)");
  selectSource(shape);
  setOptions(c.options);
  // Set before the build so that the later check can tell a restored response from one the build
  // left changed.
  app->SetAlertResponse(6);
  const std::vector<std::uint64_t> before = Keys(ShapesOf(page));

  EXPECT_FALSE(buildStack());
  EXPECT_EQ(messages(), std::vector<QString>{c.message});
  EXPECT_EQ(app->AlertResponse(), 6);
  EXPECT_TRUE(app->EventsEnabled());
  EXPECT_EQ(state.CancelRequested, 0);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // A failed build is undone whole: the page is as it was, with no build step to undo.
  EXPECT_EQ(Keys(ShapesOf(page)), before);
  EXPECT_NE(app->ActiveDocument()->UndoName(), "Build Stack");
  if (c.sourceSelected) {
    // Stops here on a wrong count, since the next line reads the first item of the selection.
    ASSERT_EQ(window->Selection()->Count(), 1);
    EXPECT_EQ(window->Selection()->Item(1)->Key(), shape->Key());
  }
}

// The count of 51 is one above 50, which StackCountTest builds. The zero sizes lie across the
// stack's axis: height for a horizontal stack, width for a vertical one.
INSTANTIATE_TEST_SUITE_P(
    Failures, StackFailureTest,
    ::testing::Values(
        FailureCase{
            "Spacing", {.spacing = "abc"}, {}, "The following option is not valid: Spacing", true},
        FailureCase{"Offset",
                    {.fixed = true, .scattering = "2 in. +"},
                    {},
                    "The following option is not valid: Offset",
                    true},
        FailureCase{"Count",
                    {.count = 51},
                    {},
                    "The following option is not valid: Number of shapes",
                    true},
        FailureCase{"GuardedSource", {}, {.guarded = true}, Text(122), false},
        FailureCase{"ZeroHeightVariable", {}, {.height = 0}, Text(122), false},
        FailureCase{"ZeroHeightFixed", {.fixed = true}, {.height = 0}, Text(122), false},
        FailureCase{
            "ZeroWidthVertical", {.vertical = true}, {.width = 0, .height = 1}, Text(122), false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(StackTest, WithoutADocumentAddsOneAndAsksForAShape) {
  selectSource(drawSource());
  // Closing the document also takes the selected source away, so the build adds an empty drawing
  // and still fails for want of a shape.
  app->ActiveDocument()->CloseDiscarding();
  ASSERT_EQ(app->Documents()->Count(), 0);
  EXPECT_FALSE(buildStack());
  EXPECT_EQ(app->Documents()->Count(), 1);
  EXPECT_EQ(messages(), std::vector<QString>{Text(114)});
}

TEST_F(StackTest, AStencilWindowIsNotADrawing) {
  selectSource(drawSource());
  // The stencil is added after the source was selected, so the build has to look at what is active
  // now and not at the earlier drawing.
  app->Documents()->Add("Shapes.dvs");
  EXPECT_FALSE(buildStack());
  EXPECT_EQ(messages(), std::vector<QString>{Text(115)});
}

TEST_F(StackTest, CancelBeforeTheFirstCheckpointBuildsNothing) {
  selectSource(drawSource());
  const std::vector<std::uint64_t> before = Keys(ShapesOf(page));
  // The hook raises the request at the next yield, which comes before the build has changed the
  // page.
  atNextYield([this] { state.CancelRequested = -1; });
  EXPECT_FALSE(buildStack());
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(Keys(ShapesOf(page)), before);
}

// The bar stands at 55 after the checkpoint that follows the scratch rows; the next checkpoint
// comes after the copies, before the variant's formulas.
TEST_F(StackTest, CancelWhileCopyingStopsBeforeTheFormulasAndRestoresTheAlertResponse) {
  const api::ShapePtr source = drawSource();
  selectSource(source);
  setOptions({.count = 4});
  app->SetAlertResponse(6);
  progress.onValue = [this](double value) {
    if (value == 55) state.CancelRequested = -1;
  };
  EXPECT_FALSE(buildStack());
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(app->AlertResponse(), 6);
  EXPECT_TRUE(app->EventsEnabled());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // Unlike a failed build, a cancelled one leaves its unfinished group on the page, so its
  // contents can be examined here.
  const api::ShapePtr group = testing::TopShape(page);
  ASSERT_TRUE(group->IsGroup());
  // Four shapes with the base included, plus the anchor, the cover and the label.
  EXPECT_EQ(testing::MembersOf(group).size(), 4u + 3u);
  EXPECT_FALSE(group->SectionExists(243, 1));
}

}  // namespace
}  // namespace dvn::stackwell
