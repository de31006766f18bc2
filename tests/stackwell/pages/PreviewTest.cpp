#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <cmath>

#include "HostFixture.h"
#include "host/api/Application.h"
#include "host/api/Pages.h"
#include "host/api/Shapes.h"
#include "host/api/Window.h"
#include "stackwell/build/BuildExtendable.h"
#include "stackwell/build/QuietProgress.h"
#include "stackwell/pages/frmExtendConfig.h"
#include "stackwell/pages/frmStackConfig.h"
#include "stackwell/preview/StackPreview.h"
#include "stackwell/reconfigure/BuiltExtendable.h"

namespace dvn::stackwell::testing {
namespace {

// A 1 x 0.5 in. rectangle with its bottom-left corner at (2, 3).
std::vector<render::Item> Bar() {
  render::Item item;
  item.points = {{2, 3}, {3, 3}, {3, 3.5}, {2, 3.5}};
  return {item};
}

struct LayoutCase {
  PreviewLayout layout;
  std::vector<render::Point> corners;  // each copy's bottom-left corner
};

TEST(StackPreview, RepeatsTheSourceAsTheStackPlacesIt) {
  const LayoutCase cases[] = {
      {{.count = 3, .spacing = 0.5}, {{2, 3}, {3.5, 3}, {5, 3}}},
      {{.count = 2, .spacing = 0.25, .scattering = 0.1, .vertical = true}, {{2, 3}, {2.1, 3.75}}},
      // A variable-count stack: every copy, then the squeezed length that shows half of them.
      {{.count = 3, .variable = true}, {{2, 3}, {3, 3}, {4, 3}, {2, 3 - 0.75}, {3, 3 - 0.75}}},
      {{.count = 0}, {{2, 3}}},
  };
  for (const LayoutCase& c : cases) {
    const render::Scene scene = StackPreview(Bar(), c.layout);
    ASSERT_EQ(scene.items.size(), c.corners.size());
    for (std::size_t i = 0; i < c.corners.size(); ++i) {
      EXPECT_NEAR(scene.items[i].points[0].x, c.corners[i].x, 1e-9) << i;
      EXPECT_NEAR(scene.items[i].points[0].y, c.corners[i].y, 1e-9) << i;
    }
  }
  EXPECT_TRUE(StackPreview({}, {}).items.empty());
}

TEST(StackPreview, ReadsALengthBoxAsThePictureNeedsIt) {
  const struct {
    const char* text;
    const char* decimal;
    std::optional<double> inches;
  } cases[] = {{"0.5 in.", ".", 0.5},       {"2", ".", 2},
               {"2,54 cm", ",", 1},         {"25.4mm", ".", 1},
               {"36 pt", ".", 0.5},         {"", ".", std::nullopt},
               {"1 ft", ".", std::nullopt}, {"abc", ".", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(PreviewLength(c.text, c.decimal), c.inches) << c.text;
}

class PreviewPageTest : public HostPageTest {};

// The picture follows the typing a moment later; with no shape selected the page keeps its own
// picture.
TEST_F(PreviewPageTest, TheOptionsPageDrawsTheSelectedShapeAsTheStack) {
  select({"Middle"});
  frmStackConfig page(state);
  showActive(page);
  auto* preview = child<QLabel>(page, "imgPreview");
  ASSERT_TRUE(preview->isVisible());
  EXPECT_FALSE(child<QLabel>(page, "imgAlign(0)")->isVisible());
  const qint64 first = preview->pixmap().cacheKey();
  typeInto(page, "txtShapeNum", "9");
  EXPECT_EQ(preview->pixmap().cacheKey(), first);
  QTRY_VERIFY_WITH_TIMEOUT(preview->pixmap().cacheKey() != first, 2000);
  page.close();

  app->ActiveWindow()->DeselectAll();
  frmStackConfig plain(state);
  showActive(plain);
  EXPECT_FALSE(child<QLabel>(plain, "imgPreview")->isVisible());
  EXPECT_TRUE(child<QLabel>(plain, "imgAlign(0)")->isVisible());
  plain.close();
}

class ExtendPreviewPageTest : public HostPageTest {
 protected:
  // The host's rectangles as a three-piece horizontal shape's pieces, as the selection pages
  // record them.
  void pick() {
    state.ShapeKind = 1;
    state.ExtendShapeType = 1;
    state.FirstPiece = shape("Right");
    state.SecondPiece = shape("Middle");
    state.ThirdPiece = shape("Left");
  }

  // Whether the page shows the preview, and not the picture of the chosen combination.
  static bool showsPreview(QWidget& page, const char* picture) {
    const bool preview = child<QLabel>(page, "imgPreview")->isVisible();
    EXPECT_NE(preview, child<QLabel>(page, picture)->isVisible());
    return preview;
  }
};

// Back from the selection pages: the picked pieces are previewed, redrawn a moment after typing;
// a three-piece choice with no third piece picked shows the page's picture again.
TEST_F(ExtendPreviewPageTest, PreviewsThePickedPiecesOnceTheyArePicked) {
  pick();
  frmExtendConfig page(state);
  showActive(page);
  EXPECT_TRUE(showsPreview(page, "imgHoriz3"));
  auto* preview = child<QLabel>(page, "imgPreview");
  const qint64 first = preview->pixmap().cacheKey();
  typeInto(page, "txtOffset1", "0.5");
  EXPECT_EQ(preview->pixmap().cacheKey(), first);
  QTRY_VERIFY_WITH_TIMEOUT(preview->pixmap().cacheKey() != first, 2000);
  click(page, "optShapeType(0)");
  EXPECT_TRUE(showsPreview(page, "imgHoriz2"));
  page.close();

  state.ThirdPiece = nullptr;
  state.ExtendShapeType = 1;
  frmExtendConfig twoPicked(state);
  showActive(twoPicked);
  EXPECT_FALSE(showsPreview(twoPicked, "imgHoriz3"));
  click(twoPicked, "optShapeType(0)");
  EXPECT_TRUE(showsPreview(twoPicked, "imgHoriz2"));
  twoPicked.close();

  state.FirstPiece = state.SecondPiece = nullptr;
  frmExtendConfig nonePicked(state);
  showActive(nonePicked);
  EXPECT_FALSE(showsPreview(nonePicked, "imgHoriz2"));
  nonePicked.close();
}

// Reconfiguring a built shape previews its own pieces, turned or with another middle when those
// are chosen; a shape not ours gives the picture.
TEST_F(ExtendPreviewPageTest, PreviewsTheShapeBeingReconfigured) {
  pick();
  state.ExtendMiddle = 1;
  QuietProgress progress;
  ASSERT_TRUE(BuildExtendable(state, progress));
  const api::ShapesPtr shapes = app->ActivePage()->Shapes();
  const api::ShapePtr group = shapes->Item(shapes->Count());
  const auto built = ReadBuiltExtendable(group);
  ASSERT_TRUE(built);
  StackwellState reconfigure;
  ReadExtendOptions(*built, reconfigure);
  reconfigure.ReconfigureShape = group;
  frmExtendConfig page(reconfigure);
  showActive(page);
  EXPECT_TRUE(showsPreview(page, "imgHoriz3"));
  auto* preview = child<QLabel>(page, "imgPreview");
  for (const char* option : {"optAlignment(1)", "optMiddle(2)"}) {
    const qint64 before = preview->pixmap().cacheKey();
    click(page, option);
    QTRY_VERIFY_WITH_TIMEOUT(preview->pixmap().cacheKey() != before, 2000);
    EXPECT_TRUE(showsPreview(page, "imgVert3"));
  }
  page.close();

  reconfigure.ReconfigureShape = shape("Line");
  frmExtendConfig notOurs(reconfigure);
  showActive(notOurs);
  EXPECT_FALSE(showsPreview(notOurs, "imgVert3"));
  notOurs.close();
}

}  // namespace
}  // namespace dvn::stackwell::testing
