/*
 * Shows each wizard page and compares the layout faults found on it with the list expected for
 * that page, which is empty for most. The pages come from small factories, so each is built from
 * the state as it stands at that moment and is closed before the next one. A second test repeats
 * this for the two options pages with a drawing open, where a preview takes the place of the
 * pictures.
 */
#include <functional>
#include <memory>
#include <utility>

#include "HostFixture.h"
#include "PageTesting.h"
#include "frame/frmLoadingDrawvane.h"
#include "host/api/Application.h"
#include "host/api/Pages.h"
#include "host/api/Shapes.h"
#include "host/api/Window.h"
#include "stackwell/pages/frmExtendConfig.h"
#include "stackwell/pages/frmSelectShape1.h"
#include "stackwell/pages/frmSelectShape2.h"
#include "stackwell/pages/frmSelectShape3.h"
#include "stackwell/pages/frmSelectType.h"
#include "stackwell/pages/frmStackConfig.h"
#include "stackwell/pages/frmWelcome.h"
#include "tests/frame/LayoutFaults.h"
#include "tests/frame/QtPrinters.h"

namespace dvn::stackwell::testing {
namespace {

class LayoutTest : public PageTest {};

using MakePage = std::function<std::unique_ptr<QWidget>(StackwellState&)>;

// Returns a function that makes the page later, so one table can hold pages of different types.
template <class Page>
MakePage page() {
  return [](StackwellState& s) { return std::make_unique<Page>(s); };
}

TEST_F(LayoutTest, NoControlOfAPageIsClippedOrOverlapsAnother) {
  // The stack options' captions are given ("&Vario shape", "&Vertical", "&Fixed shape",
  // "&Finish"): Alt+V and Alt+F then move the focus between their two controls, clicking none.
  const QString stackConfigLetters =
      "frmStackConfig: optStackedType(0) and optAlignment(1) share Alt+v\n"
      "frmStackConfig: optStackedType(1) and cmdFinish share Alt+f";
  // The second value is the exact text of the expected faults, one per line; empty means none. The
  // loading window takes no state, so its factory ignores the argument.
  const std::pair<MakePage, QString> pages[] = {
      {page<frmWelcome>(), ""},
      {page<frmSelectType>(), ""},
      {page<frmSelectShape1>(), ""},
      {page<frmSelectShape2>(), ""},
      {page<frmSelectShape3>(), ""},
      {page<frmStackConfig>(), stackConfigLetters},
      {page<frmExtendConfig>(), ""},
      {[](StackwellState&) { return std::make_unique<frame::frmLoadingDrawvane>(); }, ""},
  };
  for (const auto& [make, expected] : pages) {
    const auto window = make(state);
    SCOPED_TRACE(window->objectName().toStdString());
    showActive(*window);
    // An exact comparison: a new fault fails the test, and so does a listed one that has
    // disappeared.
    EXPECT_EQ(dvn::testing::LayoutFaults(*window).join("\n"), expected);
    window->close();
  }
}

class PreviewLayoutTest : public HostPageTest {};

// The previews take the place of the pages' pictures: with a source, no picture is left beside
// them.
TEST_F(PreviewLayoutTest, APreviewLeavesThePageAsClean) {
  const QString stackConfigLetters =
      "frmStackConfig: optStackedType(0) and optAlignment(1) share Alt+v\n"
      "frmStackConfig: optStackedType(1) and cmdFinish share Alt+f";
  select({"Middle"});
  // The selection and these three pieces together give both options pages something to preview.
  state.FirstPiece = shape("Right");
  state.SecondPiece = shape("Middle");
  state.ThirdPiece = shape("Left");
  for (const std::int16_t pieces : {0, 1}) {
    // Set before the page is made, so the extendable page opens with two pieces in the first round
    // and three in the second.
    state.ExtendShapeType = pieces;
    const std::pair<MakePage, QString> pages[] = {{page<frmStackConfig>(), stackConfigLetters},
                                                  {page<frmExtendConfig>(), ""}};
    for (const auto& [make, expected] : pages) {
      const auto window = make(state);
      SCOPED_TRACE(window->objectName().toStdString());
      showActive(*window);
      // Without this check, a page still showing its ordinary pictures could pass the layout
      // comparison.
      EXPECT_TRUE(window->findChild<QWidget*>("imgPreview")->isVisible());
      EXPECT_EQ(dvn::testing::LayoutFaults(*window).join("\n"), expected);
      window->close();
    }
  }
}

}  // namespace
}  // namespace dvn::stackwell::testing
