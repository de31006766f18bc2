#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "frame/dvnreg.h"
#include "host/api/Shape.h"
#include "host/render/SceneBuilder.h"
#include "stackwell/preview/ExtendPreview.h"
#include "stackwell/preview/ItemBounds.h"
#include "stackwell/reconfigure/ExtendRewrite.h"
#include "tests/stackwell/build/ExtendFixture.h"

// The preview against what the build's formulas make of the same pieces: where each piece lies
// along the axis, and the host's own drawing of the built shape.
namespace dvn::stackwell {
namespace {

using testing::BoxOf;
using testing::ExtendKind;
using testing::ExtendTest;
using testing::MembersOf;
using testing::Pieces;
using testing::TopShape;

constexpr double kTolerance = 1e-5;

struct PreviewCase {
  ExtendKind kind;
  std::int16_t middle;  // 0 stretched, 1 tiled, 2 tiles spaced
};

void PrintTo(const PreviewCase& c, std::ostream* out) {
  testing::PrintTo(c.kind, out);
  *out << " middle " << c.middle;
}

void ExpectSpan(const Span& built, const Span& previewed, const char* what) {
  EXPECT_NEAR(built.start, previewed.start, kTolerance) << what;
  EXPECT_NEAR(built.length, previewed.length, kTolerance) << what;
}

// The drawn items of one role, each as its box moved by (dx, dy), in order along the axis.
// Items shrunk to nothing are left out.
using Role = std::function<bool(int shapeId)>;
std::vector<Bounds> Drawn(const render::Scene& scene, const Role& role, bool vertical, double dx,
                          double dy) {
  std::vector<Bounds> drawn;
  for (const render::Item& item : scene.items) {
    if (!role(item.shapeId)) continue;
    const Bounds b = BoundsOf({item});
    if (b.length(vertical) < 1e-4 || b.across(vertical) < 1e-4) continue;
    drawn.push_back({b.left + dx, b.bottom + dy, b.right + dx, b.top + dy});
  }
  std::sort(drawn.begin(), drawn.end(), [vertical](const Bounds& a, const Bounds& b) {
    return a.start(vertical) < b.start(vertical);
  });
  return drawn;
}

void ExpectSame(const std::vector<Bounds>& built, const std::vector<Bounds>& previewed,
                const char* what) {
  ASSERT_EQ(built.size(), previewed.size()) << what;
  for (std::size_t i = 0; i < built.size(); ++i) {
    EXPECT_NEAR(built[i].left, previewed[i].left, kTolerance) << what << i;
    EXPECT_NEAR(built[i].bottom, previewed[i].bottom, kTolerance) << what << i;
    EXPECT_NEAR(built[i].right, previewed[i].right, kTolerance) << what << i;
    EXPECT_NEAR(built[i].top, previewed[i].top, kTolerance) << what << i;
  }
}

class ExtendPreviewTest : public ExtendTest, public ::testing::WithParamInterface<PreviewCase> {
 protected:
  void SetUp() override {
    ExtendTest::SetUp();
    const PreviewCase& c = GetParam();
    m_choice = {.threePieces = c.kind.threePieces,
                .vertical = c.kind.vertical,
                .middle = c.middle,
                .offset1 = 0.25,
                .offset2 = 0.125};
    pieces = drawPieces(c.kind);
    choose(c.kind, pieces, "0.25 in.", "0.125 in.");
    state.ExtendMiddle = c.middle;
  }

  bool vertical() const { return m_choice.vertical; }

  std::optional<ExtendSource> source() {
    EXPECT_EQ(frame::EnsureHost(), 7);
    return ExtendPreviewSource(state);
  }

  // Reconfigures the built group with new spacings (and the choice's middle and direction).
  void rewrite(const api::ShapePtr& group) {
    state.ReconfigureShape = group;
    state.Offset1Text = QString::number(m_choice.offset1) + " in.";
    state.Offset2Text = QString::number(m_choice.offset2) + " in.";
    state.ExtendAlignment = m_choice.vertical ? 1 : 0;
    state.ExtendMiddle = m_choice.middle;
    ASSERT_TRUE(ReconfigureExtendable(state, progress));
  }

  void resize(const api::ShapePtr& group, double length, double cross) {
    if (vertical())
      group->ResizeAsUser(cross, length);
    else
      group->ResizeAsUser(length, cross);
  }

  Span spanOf(const api::ShapePtr& shape) const {
    const testing::Box box = BoxOf(shape);
    return vertical() ? Span{box.bottom, box.height} : Span{box.left, box.width};
  }

  bool isEnd(const api::ShapePtr& shape) const {
    return shape->Key() == pieces.firstEnd->Key() ||
           (pieces.secondEnd && shape->Key() == pieces.secondEnd->Key());
  }

  // The middle's pieces that show, first along the axis first.
  std::vector<Span> shownMiddle(const api::ShapePtr& group) const {
    std::vector<Span> spans;
    for (const api::ShapePtr& member : MembersOf(group)) {
      if (isEnd(member)) continue;
      const Span span = spanOf(member);
      if (span.length > 1e-4) spans.push_back(span);
    }
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.start < b.start; });
    return spans;
  }

  // Resizes the group to each length, and to the preview's own, and compares every piece with
  // the preview's layout.
  void expectLayout(const api::ShapePtr& group, const ExtendMeasures& measures,
                    std::vector<double> lengths, double cross) {
    const auto previewed = PreviewLengths(measures);
    lengths.insert(lengths.end(), previewed.begin(), previewed.end());
    for (const double length : lengths) {
      SCOPED_TRACE(length);
      resize(group, length, cross);
      const ExtendSpans spans = LayOutExtendable(measures, length);
      ExpectSpan(spanOf(pieces.firstEnd), spans.firstEnd, "first end");
      if (pieces.secondEnd) ExpectSpan(spanOf(pieces.secondEnd), spans.secondEnd, "second end");
      const std::vector<Span> middle = shownMiddle(group);
      ASSERT_EQ(middle.size(), spans.middle.size());
      for (std::size_t i = 0; i < middle.size(); ++i)
        ExpectSpan(middle[i], spans.middle[i], "middle");
    }
  }

  // At the preview's lengths its picture is the host's drawing of the built shape, moved.
  void expectPicture(const api::ShapePtr& group, const ExtendSource& source, double cross) {
    const int first = pieces.firstEnd->ID();
    const int second = pieces.secondEnd ? pieces.secondEnd->ID() : -1;
    const Role roles[] = {[=](int id) { return id == first; }, [=](int id) { return id == second; },
                          [=](int id) { return id != first && id != second; }};
    const bool v = vertical();
    for (const double length : PreviewLengths(MeasuresOf(source, m_choice))) {
      SCOPED_TRACE(length);
      resize(group, length, cross);
      const render::Scene built = render::buildScene(*page);
      const render::Scene previewed = ExtendAt(source, m_choice, length);
      const Bounds a = Drawn(built, roles[0], v, 0, 0).at(0);
      const Bounds b = Drawn(previewed, roles[0], v, 0, 0).at(0);
      const double dx = b.left - a.left, dy = b.bottom - a.bottom;
      const char* names[] = {"first end", "second end", "middle"};
      for (int r = 0; r < 3; ++r)
        ExpectSame(Drawn(built, roles[r], v, dx, dy), Drawn(previewed, roles[r], v, 0, 0),
                   names[r]);
    }
  }

  Pieces pieces;
  ExtendChoice m_choice;
};

// The sample's pieces: ends 0.5 in., a middle of 2 in., 1 in. across. The lengths squeeze the
// middle out, push the second end out, and pass the tiles a build makes (10).
TEST_P(ExtendPreviewTest, PlacesAndDrawsThePiecesAsTheBuiltShapeAtEveryLength) {
  const std::optional<ExtendSource> picked = source();
  ASSERT_TRUE(picked);
  const ExtendMeasures measures = MeasuresOf(*picked, m_choice);
  ASSERT_TRUE(buildExtendable());
  expectLayout(TopShape(page), measures, {3, 6.3, 1.2, 0.7, 30}, 1);
  expectPicture(TopShape(page), *picked, 1);
}

// A built shape, resized by the user, previewed with new spacings: the same as rewriting it with
// them. The spacings scale with the group's doubled cross size; at 4.5 in. one tile stretches
// over the room, at 50 in. more tiles fit than are made.
TEST_P(ExtendPreviewTest, PreviewsABuiltShapeWithNewSpacingsAsTheRewriteMakesIt) {
  ASSERT_TRUE(buildExtendable());
  const api::ShapePtr group = TopShape(page);
  resize(group, 4.5, 2);
  state.ReconfigureShape = group;
  const std::optional<ExtendSource> built = source();
  ASSERT_TRUE(built);
  EXPECT_NEAR(built->spacingScale, 2, 1e-6);
  m_choice.offset1 = 0.5;
  m_choice.offset2 = 0.0625;
  const ExtendMeasures measures = MeasuresOf(*built, m_choice);
  rewrite(group);
  expectLayout(group, measures, {9, 14, 4.5, 2.5, 1.5, 50}, 2);
}

// Turned to the other direction, with the next middle, the preview transposes the pieces as
// the rewrite does.
TEST_P(ExtendPreviewTest, PreviewsATurnedShapeWithAnotherMiddleAsTheRewriteMakesIt) {
  ASSERT_TRUE(buildExtendable());
  const api::ShapePtr group = TopShape(page);
  resize(group, 4.5, 2);
  state.ReconfigureShape = group;
  const std::optional<ExtendSource> built = source();
  ASSERT_TRUE(built);
  m_choice.vertical = !m_choice.vertical;
  if (m_choice.threePieces) m_choice.middle = static_cast<std::int16_t>((m_choice.middle + 1) % 3);
  const ExtendMeasures measures = MeasuresOf(*built, m_choice);
  rewrite(group);
  expectLayout(group, measures, {9, 4.5, 1.5, 50}, 2);
  expectPicture(group, *built, 2);
}

// A failed build comes back to the options page: undone, it leaves the picked pieces as they
// were, to be previewed again.
TEST_F(ExtendTest, APreviewFollowsAFailedBuildFromThePiecesItGaveBack) {
  const ExtendKind kind{.threePieces = true};
  const Pieces pieces = drawPieces(kind);
  choose(kind, pieces, "nonsense(", "0 in.");
  ASSERT_FALSE(buildExtendable());
  const std::optional<ExtendSource> source = ExtendPreviewSource(state);
  ASSERT_TRUE(source);
  const ExtendMeasures measures = MeasuresOf(*source, {.threePieces = true});
  EXPECT_NEAR(measures.firstEnd, 0.5, 1e-9);
  EXPECT_NEAR(measures.secondEnd, 0.5, 1e-9);
  EXPECT_NEAR(measures.tile, 2, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, ExtendPreviewTest,
    ::testing::Values(PreviewCase{{false, false}, 0}, PreviewCase{{false, true}, 0},
                      PreviewCase{{true, false}, 0}, PreviewCase{{true, true}, 0},
                      PreviewCase{{true, false}, 1}, PreviewCase{{true, true}, 1},
                      PreviewCase{{true, false}, 2}, PreviewCase{{true, true}, 2}));

}  // namespace
}  // namespace dvn::stackwell
