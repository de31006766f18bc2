#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <cmath>

#include "HostFixture.h"
#include "host/api/Application.h"
#include "host/api/Window.h"
#include "stackwell/pages/frmStackConfig.h"
#include "stackwell/preview/StackPreview.h"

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

}  // namespace
}  // namespace dvn::stackwell::testing
