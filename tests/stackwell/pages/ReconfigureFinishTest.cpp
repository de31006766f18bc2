/*
 * Opens the stack and extend option pages once as a new start and once as a reconfiguration, four
 * runs in all, and checks which of Next and Finish is enabled and the default. It then clicks that
 * button and checks that the page closes with event 2.
 */
#include <QPushButton>
#include <functional>
#include <memory>

#include "HostFixture.h"
#include "PageTesting.h"
#include "stackwell/pages/frmExtendConfig.h"
#include "stackwell/pages/frmStackConfig.h"

namespace dvn::stackwell::testing {
namespace {

// No page follows the options of a reconfiguration: Finish rewrites, Next is greyed.
class ReconfigureFinishTest : public HostPageTest {};

using MakePage = std::function<std::unique_ptr<QWidget>(StackwellState&)>;

// Wraps a page's constructor in one signature, so that both page types can share a list and a
// single loop body.
template <class Page>
MakePage page() {
  return [](StackwellState& s) { return std::make_unique<Page>(s); };
}

TEST_F(ReconfigureFinishTest, FinishTakesTheOptionsAndNextIsGreyed) {
  for (const bool reconfiguring : {false, true}) {
    for (const MakePage& make : {page<frmStackConfig>(), page<frmExtendConfig>()}) {
      StackwellState fresh;
      // A set ReconfigureShape is the only difference between the two modes, and it must be there
      // before the page is built.
      if (reconfiguring) fresh.ReconfigureShape = shape("Middle");
      const auto window = make(fresh);
      SCOPED_TRACE(window->objectName().toStdString() + (reconfiguring ? " reconfiguring" : ""));
      showActive(*window);
      auto* next = child<QPushButton>(*window, "cmdNext");
      auto* finish = child<QPushButton>(*window, "cmdFinish");
      QPushButton* acting = reconfiguring ? finish : next;
      EXPECT_EQ(next->isEnabled(), !reconfiguring);
      EXPECT_EQ(finish->isEnabled(), reconfiguring);
      EXPECT_TRUE(acting->isDefault());
      EXPECT_FALSE((reconfiguring ? next : finish)->isDefault());
      const bool stack = window->objectName() == "frmStackConfig";
      // Only the stack page has the count box, so a 6 typed there shows that the acting button
      // keeps the options.
      if (stack) typeAndLeave(*window, "txtShapeNum", "6");
      click(*window, acting->objectName());
      EXPECT_FALSE(window->isVisible());
      EXPECT_EQ(fresh.wizard.CurrentEvent, 2);
      if (stack) {
        EXPECT_EQ(fresh.stackCount, 6);
      }
    }
  }
}

}  // namespace
}  // namespace dvn::stackwell::testing
