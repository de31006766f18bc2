/*
 * Opens real modal pages and checks their size, flags and position and the event that each way of
 * closing leaves. A timer queued before exec() acts on the page from inside its modal loop, and
 * the page's closing hands control back to the test. The WizardState outlives the pages, so it
 * carries the event out and the position from one page to the next.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "frame/SystemFont.h"
#include "frame/Twips.h"
#include "frame/WizardPage.h"

namespace dvn::frame {
namespace {

// A page with the standard buttons wired as the programs wire them.
class SamplePage : public WizardPage {
 public:
  // The cancel event goes into the design, where both the Cancel handler here and the page's own
  // close handling can find it. Finish stays unconnected, as no test clicks it.
  SamplePage(WizardState& state, std::int16_t cancelEvent, bool inTaskBar = true)
      : WizardPage(state, {"frmSample", "Sample", 6660, 4455, cancelEvent, inTaskBar}) {
    buttons = addStandardButtons();
    connect(buttons.cmdCancel, &QPushButton::clicked, this,
            [this] { finish(design().cancelEvent); });
    connect(buttons.cmdBack, &QPushButton::clicked, this, [this] { finish(4095); });
    connect(buttons.cmdNext, &QPushButton::clicked, this, [this] { finish(2); });
  }
  StandardButtons buttons;
};

// Runs `action` on the page once its modal loop runs, then returns the page's exec() result.
int execWith(QDialog& page, std::function<void()> action) {
  // Queued before exec(), which blocks until the page closes; a zero timer fires once the loop
  // runs. The page is the timer's context, so the action cannot run after the page is gone, and
  // the action is captured by value to last until then.
  QTimer::singleShot(0, &page, [&page, action] {
    EXPECT_EQ(QApplication::activeModalWidget(), &page);
    action();
    if (page.isVisible()) page.done(QDialog::Rejected);  // never leave a test hanging
  });
  return page.exec();
}

TEST(WizardPage, SizeCaptionFontAndButtonsAsThePagesNeedThem) {
  WizardState state;
  SamplePage page(state, 1);
  EXPECT_EQ(page.objectName(), "frmSample");
  EXPECT_EQ(page.windowTitle(), "Sample");
  // Designs are given in twips. Converting the expected size with the same function keeps the test
  // independent of the scale in use.
  EXPECT_EQ(page.size(), QSize(TwipsToPixels(6660), TwipsToPixels(4455)));
  EXPECT_EQ(page.minimumSize(), page.maximumSize()) << "pages have a fixed size";
  EXPECT_DOUBLE_EQ(page.font().pointSizeF(), 8.25);
  EXPECT_EQ(page.font().family(), PageFont().family());

  const QList<QPushButton*> expected = {page.buttons.cmdCancel, page.buttons.cmdBack,
                                        page.buttons.cmdNext, page.buttons.cmdFinish};
  const QStringList names = {"cmdCancel", "cmdBack", "cmdNext", "cmdFinish"};
  const QStringList captions = {"Cancel", "< &Back", "&Next >", "&Finish"};
  // The three lists run in the same order, so one index compares the button found by name, its
  // caption and its place. The check against the left neighbour starts at the second button.
  for (int i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(page.findChild<QPushButton*>(names[i]), expected[i]);
    EXPECT_EQ(expected[i]->text(), captions[i]);
    EXPECT_LE(expected[i]->geometry().bottom(), page.height());
    if (i > 0) {
      EXPECT_LT(expected[i - 1]->x(), expected[i]->x()) << "left to right";
    }
  }
  EXPECT_TRUE(page.buttons.cmdNext->isDefault());
  EXPECT_LT(page.buttons.separator->geometry().bottom(), page.buttons.cmdNext->y());
  EXPECT_EQ(page.buttons.separator->frameShape(), QFrame::HLine);
  EXPECT_EQ(IndexedName("optShapeType", 1), "optShapeType(1)");
}

TEST(WizardPage, TaskBarFlag) {
  WizardState state;
  // The flag chooses the window type: a Qt::Tool window gets no task bar entry of its own, a
  // Qt::Dialog can have one.
  SamplePage listed(state, 1, true);
  SamplePage unlisted(state, 1, false);
  EXPECT_EQ(listed.windowType(), Qt::Dialog);
  EXPECT_EQ(unlisted.windowType(), Qt::Tool);
  EXPECT_FALSE(listed.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(listed.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST(WizardPage, OpensAtThePagePositionAndWritesItsOwnBack) {
  WizardState state;
  state.PageLeft = 1500;
  state.PageTop = 900;
  SamplePage page(state, 1);
  execWith(page, [&] {
    EXPECT_EQ(page.pos(), QPoint(TwipsToPixels(1500), TwipsToPixels(900)));
    // Moved before the click, as closing is what writes the position back. The state holds twips
    // and the window pixels, so the expected values are converted to pixels first, then shifted,
    // then converted back, with the same rounding as the page.
    page.move(page.pos() + QPoint(30, 12));
    page.buttons.cmdNext->click();
  });
  EXPECT_EQ(state.PageLeft, PixelsToTwips(TwipsToPixels(1500) + 30));
  EXPECT_EQ(state.PageTop, PixelsToTwips(TwipsToPixels(900) + 12));

  // A second page on the same state opens where the first one was left.
  SamplePage next(state, 1);
  execWith(next, [&] {
    EXPECT_EQ(next.pos(), QPoint(TwipsToPixels(state.PageLeft), TwipsToPixels(state.PageTop)));
  });
}

// The cancel event varies by program, so each case gives it along with the action and the event
// expected afterwards.
struct CloseCase {
  const char* name;
  std::int16_t cancelEvent;
  std::function<void(SamplePage&)> act;
  std::int16_t event;
};

class PageClosing : public ::testing::TestWithParam<CloseCase> {};

TEST_P(PageClosing, SetsTheEventOfTheWayItClosed) {
  const CloseCase& c = GetParam();
  WizardState state;
  // No button or case sets 99, so finding it afterwards means that the event was not touched.
  state.CurrentEvent = 99;
  SamplePage page(state, c.cancelEvent);
  execWith(page, [&] { c.act(page); });
  EXPECT_FALSE(page.isVisible());
  EXPECT_EQ(state.CurrentEvent, c.event);
}

// Sends the key straight to the widget, whatever has the focus, and returns when it has been
// handled. The event may live on the stack because sendEvent() does not take it over, as
// postEvent() would.
void key(QWidget* widget, int k) {
  QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// The close box and Escape give the page's own cancel event, 1 or 3, while Enter gives 2 through
// the default button Next. In the disabled case the page stays open, and execWith then closes it
// with done(), which must leave the 99 in place.
INSTANTIATE_TEST_SUITE_P(
    Ways, PageClosing,
    ::testing::Values(
        CloseCase{"CloseBoxIsStackwellsCancel", 1, [](SamplePage& p) { p.close(); }, 1},
        CloseCase{"CloseBoxIsRowkeepersCancel", 3, [](SamplePage& p) { p.close(); }, 3},
        CloseCase{"EscapeClicksCancel", 3, [](SamplePage& p) { key(&p, Qt::Key_Escape); }, 3},
        CloseCase{"EnterClicksTheDefault", 1, [](SamplePage& p) { key(&p, Qt::Key_Return); }, 2},
        CloseCase{"BackButton", 1, [](SamplePage& p) { p.buttons.cmdBack->click(); }, 4095},
        CloseCase{"EscapeWithCancelDisabledDoesNothing", 1,
                  [](SamplePage& p) {
                    p.buttons.cmdCancel->setEnabled(false);
                    key(&p, Qt::Key_Escape);
                    EXPECT_TRUE(p.isVisible());
                  },
                  99}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(WizardPage, ClosingByCodeLeavesTheEventAsTheHandlerSetIt) {
  WizardState state;
  SamplePage page(state, 1);
  // 3 is neither this page's cancel event nor that of a button, so it would be lost if closing
  // wrote an event of its own over the handler's.
  execWith(page, [&] { page.finish(3); });
  EXPECT_EQ(state.CurrentEvent, 3);
}

}  // namespace
}  // namespace dvn::frame
