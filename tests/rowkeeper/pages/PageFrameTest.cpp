/*
 * Checks what the wizard pages have in common: caption, ways to cancel, Back, picture and help
 * key. A table holds a maker function for each page; the tests walk through it, build a new page
 * on the fixture's state, act on it and read the result from the state or from the frame's
 * counters. Two further tests look at the files of the help book and at the loading window, which
 * needs no state.
 */
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>
#include <functional>
#include <memory>

#include "PageTesting.h"
#include "frame/Help.h"
#include "frame/dvnInterface.h"
#include "rowkeeper/Texts.h"
#include "rowkeeper/pages/frmFinish.h"
#include "rowkeeper/pages/frmLoading.h"
#include "rowkeeper/pages/frmLocateDoc.h"
#include "rowkeeper/pages/frmLocateMasters.h"
#include "rowkeeper/pages/frmMakeCopy.h"
#include "rowkeeper/pages/frmPreview.h"
#include "rowkeeper/pages/frmSelectMasters.h"
#include "rowkeeper/pages/frmShowPreview.h"

namespace dvn::rowkeeper::testing {
namespace {

using MakePage = std::function<std::unique_ptr<QWidget>(RowkeeperState&)>;

// Gives a maker that builds a new page at each call. The page writes its events into the state
// passed in, which is where the tests read them.
template <class Page>
MakePage make() {
  return [](RowkeeperState& s) { return std::make_unique<Page>(s); };
}

// helpTopic is the number in the name of the help file the page opens: 6 stands for topic-6.html.
struct PageCase {
  const char* name;
  MakePage page;
  int helpTopic;
};

const PageCase kPages[] = {
    {"frmLocateMasters", make<frmLocateMasters>(), 2},
    {"frmLocateDoc", make<frmLocateDoc>(), 3},
    {"frmMakeCopy", make<frmMakeCopy>(), 4},
    {"frmSelectMasters", make<frmSelectMasters>(), 6},
    {"frmPreview", make<frmPreview>(), 9},
    {"frmShowPreview", make<frmShowPreview>(), 10},
    {"frmFinish", make<frmFinish>(), 11},
};

class PageFrameTest : public PageTest {};

TEST_F(PageFrameTest, EveryPageIsCaptionedAndItsCloseBoxEscapeAndCancelCancel) {
  for (const auto& c : kPages) {
    for (const char* how : {"close box", "Escape", "cmdCancel"}) {
      SCOPED_TRACE(std::string(c.name) + " " + how);
      // Reset for each round, so that a 3 found afterwards comes from this way of closing and not
      // from the one before.
      state.wizard.CurrentEvent = 0;
      const auto page = c.page(state);
      EXPECT_EQ(page->objectName(), c.name);
      EXPECT_EQ(page->windowTitle(), "Rowkeeper");
      showActive(*page);
      // Compared as std::string, since comparing two char pointers would compare addresses and not
      // text.
      if (how == std::string("close box")) {
        page->close();
      } else if (how == std::string("Escape")) {
        QTest::keyClick(page.get(), Qt::Key_Escape);
      } else {
        click(*page, how);
      }
      EXPECT_FALSE(page->isVisible());
      // The three ways must be indistinguishable to the wizard, so each leaves the same event, 3.
      EXPECT_EQ(state.wizard.CurrentEvent, 3);
    }
  }
}

TEST_F(PageFrameTest, BackGoesBackAndResetsTheBeepCounter) {
  for (const auto& c : kPages) {
    if (c.name == std::string("frmLocateMasters")) continue;  // the first page has no Back
    SCOPED_TRACE(c.name);
    // Starts above zero, so that the zero checked below can only come from pressing Back.
    frame::ActivateBeepCount() = 3;
    const auto page = c.page(state);
    showActive(*page);
    click(*page, "cmdBack");
    EXPECT_EQ(state.wizard.CurrentEvent, 4095);
    EXPECT_EQ(frame::ActivateBeepCount(), 0);
  }
}

TEST_F(PageFrameTest, EveryPictureIsDrawnAtItsSize) {
  for (const auto& c : kPages) {
    SCOPED_TRACE(c.name);
    const auto page = c.page(state);
    auto* image = page->findChild<QLabel*>("Image1");
    // The lists page has no picture, and its absence is checked too.
    if (c.name == std::string("frmShowPreview")) {
      EXPECT_EQ(image, nullptr);
      continue;
    }
    ASSERT_NE(image, nullptr);
    ASSERT_FALSE(image->pixmap().isNull());
    // With equal sizes the picture is neither cut off nor surrounded by an empty margin.
    EXPECT_EQ(image->pixmap().size(), image->size());
  }
}

TEST_F(PageFrameTest, F1OpensThePagesTopicOfTheHelpBook) {
  // No program object is started in this test, so the help file has to be named here before F1 can
  // find the book.
  frame::ProgramHelpFile() = Text(266);
  for (const auto& c : kPages) {
    SCOPED_TRACE(c.name);
    // The list of opened pages is shared by all rounds and must be emptied for the count of
    // exactly one to hold.
    frame::Help::clearOpened();
    const auto page = c.page(state);
    showActive(*page);
    QTest::keyClick(page.get(), Qt::Key_F1);
    ASSERT_EQ(frame::Help::opened().size(), 1u);
    EXPECT_TRUE(frame::Help::opened()[0].toLocalFile().endsWith(
        QString("/rowkeeper/topic-%1.html").arg(c.helpTopic)));
    // Help must not close the page, so the test closes it itself.
    EXPECT_TRUE(page->isVisible());
    page->close();
  }
}

TEST_F(PageFrameTest, EveryLinkAndPictureOfTheHelpBookIsThere) {
  const QString index = frame::Help::pageFor("rowkeeper.hlp>wizhlp", 0);
  ASSERT_TRUE(index.endsWith("/rowkeeper/index.html"));
  const QDir book = QFileInfo(index).dir();
  // Matches plain relative file names: href="topic-3.html" is captured, while a value containing #
  // or a colon, such as an anchor or a full address, is passed over.
  const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"#:]+)\""));
  for (const QString& name : book.entryList({"*.html"})) {
    QFile file(book.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QTextStream(&file).readAll();
    for (const auto& match : reference.globalMatch(html)) {
      EXPECT_TRUE(QFileInfo::exists(book.filePath(match.captured(1))))
          << name.toStdString() << " refers to " << match.captured(1).toStdString();
    }
  }
}

TEST_F(PageFrameTest, TheLoadingWindowShowsItsStepsAndProgress) {
  frmLoading loading;
  EXPECT_EQ(loading.windowTitle(), "Loading...");
  EXPECT_EQ(loading.label(), "Starting Drawvane...");
  loading.show();
  loading.setLabel("Loading master names...");
  loading.setRange(4);
  loading.setValue(3);
  EXPECT_EQ(loading.label(), "Loading master names...");
  // Found as a plain QWidget and read through its properties, so the test does not depend on the
  // bar's class.
  auto* bar = loading.findChild<QWidget*>("ctlProgress");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->property("maximum").toInt(), 4);
  EXPECT_EQ(bar->property("value").toInt(), 3);
  // A master's name goes on a line of its own under the step.
  loading.setLabel("Loading property definitions...\r     Desk");
  // label() gives the text back as it was set, with \r, while the label on screen below receives
  // \n in its place.
  EXPECT_EQ(loading.label(), "Loading property definitions...\r     Desk");
  auto* label = loading.findChild<QLabel*>("lblLoading");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Loading property definitions...\n     Desk");
  loading.close();
  EXPECT_FALSE(loading.isVisible());
}

}  // namespace
}  // namespace dvn::rowkeeper::testing
