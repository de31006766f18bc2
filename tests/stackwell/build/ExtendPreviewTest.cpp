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

// The preview's layout against the geometry that the build's formulas give the same pieces.
namespace dvn::stackwell {
namespace {

using testing::Box;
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

Span SpanOf(const Box& box, bool vertical) {
  return vertical ? Span{box.bottom, box.height} : Span{box.left, box.width};
}

void ExpectSpan(const Span& built, const Span& previewed, const char* what) {
  EXPECT_NEAR(built.start, previewed.start, kTolerance) << what;
  EXPECT_NEAR(built.length, previewed.length, kTolerance) << what;
}

class ExtendPreviewTest : public ExtendTest, public ::testing::WithParamInterface<PreviewCase> {
 protected:
  bool vertical() const { return GetParam().kind.vertical; }

  ExtendChoice choice(double offset1, double offset2) const {
    const PreviewCase& c = GetParam();
    return {.threePieces = c.kind.threePieces,
            .vertical = c.kind.vertical,
            .middle = c.middle,
            .offset1 = offset1,
            .offset2 = offset2};
  }

  std::optional<ExtendSource> source() {
    EXPECT_EQ(frame::EnsureHost(), 7);
    return ExtendPreviewSource(state);
  }

  void resize(const api::ShapePtr& group, double length, double cross) {
    if (vertical())
      group->ResizeAsUser(cross, length);
    else
      group->ResizeAsUser(length, cross);
  }

  // The middle's pieces that show, first along the axis first.
  std::vector<Span> shownMiddle(const api::ShapePtr& group, const Pieces& pieces) {
    std::vector<Span> spans;
    for (const api::ShapePtr& member : MembersOf(group)) {
      if (member->Key() == pieces.firstEnd->Key()) continue;
      if (pieces.secondEnd && member->Key() == pieces.secondEnd->Key()) continue;
      const Span span = SpanOf(BoxOf(member), vertical());
      if (span.length > 1e-4) spans.push_back(span);
    }
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.start < b.start; });
    return spans;
  }

  // Resizes the group to each length and compares every piece with the preview's layout.
  void expectLayout(const api::ShapePtr& group, const Pieces& pieces,
                    const ExtendMeasures& measures, std::vector<double> lengths, double cross) {
    const auto previewed = PreviewLengths(measures);
    lengths.insert(lengths.end(), previewed.begin(), previewed.end());
    for (const double length : lengths) {
      SCOPED_TRACE(length);
      resize(group, length, cross);
      const ExtendSpans spans = LayOutExtendable(measures, length);
      ExpectSpan(SpanOf(BoxOf(pieces.firstEnd), vertical()), spans.firstEnd, "first end");
      if (pieces.secondEnd)
        ExpectSpan(SpanOf(BoxOf(pieces.secondEnd), vertical()), spans.secondEnd, "second end");
      const std::vector<Span> middle = shownMiddle(group, pieces);
      ASSERT_EQ(middle.size(), spans.middle.size());
      for (std::size_t i = 0; i < middle.size(); ++i)
        ExpectSpan(middle[i], spans.middle[i], "middle");
    }
  }
};

// The sample's pieces: ends 0.5 in., a middle of 2 in., 1 in. across. The lengths squeeze the
// middle out, push the second end out, and pass the tiles a build makes (10).
TEST_P(ExtendPreviewTest, PlacesThePiecesAsTheBuiltShapeDoesAtEveryLength) {
  const PreviewCase& c = GetParam();
  const Pieces pieces = drawPieces(c.kind);
  choose(c.kind, pieces, "0.25 in.", "0.125 in.");
  state.ExtendMiddle = c.middle;
  const std::optional<ExtendSource> picked = source();
  ASSERT_TRUE(picked);
  const ExtendMeasures measures = MeasuresOf(*picked, choice(0.25, 0.125));
  ASSERT_TRUE(buildExtendable());
  expectLayout(TopShape(page), pieces, measures, {3, 6.3, 1.2, 0.7, 30}, 1);
}

// A built shape, resized by the user, previewed with new spacings: the same as rewriting it with
// them. The spacings scale with the group's doubled cross size.
TEST_P(ExtendPreviewTest, PreviewsABuiltShapeWithNewSpacingsAsTheRewriteMakesIt) {
  const PreviewCase& c = GetParam();
  const Pieces pieces = drawPieces(c.kind);
  choose(c.kind, pieces, "0.25 in.", "0.125 in.");
  state.ExtendMiddle = c.middle;
  ASSERT_TRUE(buildExtendable());
  const api::ShapePtr group = TopShape(page);
  resize(group, 9, 2);
  state.ReconfigureShape = group;
  const std::optional<ExtendSource> built = source();
  ASSERT_TRUE(built);
  EXPECT_NEAR(built->spacingScale, 2, 1e-6);
  const ExtendMeasures measures = MeasuresOf(*built, choice(0.5, 0.0625));
  state.Offset1Text = "0.5 in.";
  state.Offset2Text = "0.0625 in.";
  ASSERT_TRUE(ReconfigureExtendable(state, progress));
  expectLayout(group, pieces, measures, {9, 14, 2.5, 1.5}, 2);
}

// Each drawn item's box, moved along the axis by `by`, in order along it; items shrunk to
// nothing are left out.
std::vector<Bounds> Drawn(const render::Scene& scene, int shapeId, bool vertical, double by) {
  std::vector<Bounds> drawn;
  for (const render::Item& item : scene.items) {
    if (item.shapeId != shapeId) continue;
    Bounds b = BoundsOf({item});
    if (b.length(vertical) < 1e-4 || b.across(vertical) < 1e-4) continue;
    (vertical ? b.bottom : b.left) += by;
    (vertical ? b.top : b.right) += by;
    drawn.push_back(b);
  }
  std::sort(drawn.begin(), drawn.end(), [vertical](const Bounds& a, const Bounds& b) {
    return a.start(vertical) < b.start(vertical);
  });
  return drawn;
}

void ExpectSame(const std::vector<Bounds>& built, const std::vector<Bounds>& previewed) {
  ASSERT_EQ(built.size(), previewed.size());
  for (std::size_t i = 0; i < built.size(); ++i) {
    EXPECT_NEAR(built[i].left, previewed[i].left, kTolerance) << i;
    EXPECT_NEAR(built[i].bottom, previewed[i].bottom, kTolerance) << i;
    EXPECT_NEAR(built[i].right, previewed[i].right, kTolerance) << i;
    EXPECT_NEAR(built[i].top, previewed[i].top, kTolerance) << i;
  }
}

// At both lengths of the preview, its picture is the host's own drawing of the built shape,
// moved along the axis; every tile of a tiled middle is drawn from the one piece.
TEST_P(ExtendPreviewTest, DrawsWhatTheHostDrawsOfTheBuiltShape) {
  const PreviewCase& c = GetParam();
  const Pieces pieces = drawPieces(c.kind);
  choose(c.kind, pieces, "0.25 in.", "0.125 in.");
  state.ExtendMiddle = c.middle;
  const std::optional<ExtendSource> picked = source();
  ASSERT_TRUE(picked);
  const ExtendChoice chosen = choice(0.25, 0.125);
  ASSERT_TRUE(buildExtendable());
  const api::ShapePtr group = TopShape(page);
  const bool v = vertical();
  for (const double length : PreviewLengths(MeasuresOf(*picked, chosen))) {
    SCOPED_TRACE(length);
    resize(group, length, 1);
    const render::Scene built = render::buildScene(*page);
    const render::Scene previewed = ExtendAt(*picked, chosen, length);
    const int first = pieces.firstEnd->ID();
    const double by =
        Drawn(previewed, first, v, 0).at(0).start(v) - Drawn(built, first, v, 0).at(0).start(v);
    ExpectSame(Drawn(built, first, v, by), Drawn(previewed, first, v, 0));
    if (pieces.secondEnd) {
      const int second = pieces.secondEnd->ID();
      ExpectSame(Drawn(built, second, v, by), Drawn(previewed, second, v, 0));
    }
    std::vector<Bounds> tiles;
    for (const api::ShapePtr& member : MembersOf(group)) {
      if (member->Key() == pieces.firstEnd->Key()) continue;
      if (pieces.secondEnd && member->Key() == pieces.secondEnd->Key()) continue;
      const std::vector<Bounds> drawn = Drawn(built, member->ID(), v, by);
      tiles.insert(tiles.end(), drawn.begin(), drawn.end());
    }
    std::sort(tiles.begin(), tiles.end(),
              [v](const Bounds& a, const Bounds& b) { return a.start(v) < b.start(v); });
    ExpectSame(tiles, Drawn(previewed, pieces.stretchable->ID(), v, 0));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Variants, ExtendPreviewTest,
    ::testing::Values(PreviewCase{{false, false}, 0}, PreviewCase{{false, true}, 0},
                      PreviewCase{{true, false}, 0}, PreviewCase{{true, true}, 0},
                      PreviewCase{{true, false}, 1}, PreviewCase{{true, true}, 1},
                      PreviewCase{{true, false}, 2}, PreviewCase{{true, true}, 2}));

}  // namespace
}  // namespace dvn::stackwell
