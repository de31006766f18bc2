/*
 * Checks that the pages' pictures are there at the right size, that the stack options open their
 * help topic, and that the help book has no broken references. The picture test never shows its
 * pages, since the labels have their pictures once a page is constructed.
 */
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTextStream>
#include <memory>
#include <utility>

#include "PageTesting.h"
#include "frame/Help.h"
#include "frame/frmLoadingDrawvane.h"
#include "stackwell/pages/frmExtendConfig.h"
#include "stackwell/pages/frmSelectType.h"
#include "stackwell/pages/frmStackConfig.h"
#include "stackwell/pages/frmWelcome.h"

namespace dvn::stackwell::testing {
namespace {

class PicturesAndHelpTest : public PageTest {};

TEST_F(PicturesAndHelpTest, EveryPictureOfEveryPageIsDrawnAtItsSize) {
  const std::pair<std::shared_ptr<QWidget>, QStringList> pages[] = {
      {std::make_shared<frmWelcome>(state), {"imgWelcome"}},
      {std::make_shared<frmSelectType>(state), {"imgShapeType(0)", "imgShapeType(1)"}},
      {std::make_shared<frmStackConfig>(state), {"imgAlign(0)", "imgAlign(1)"}},
      {std::make_shared<frmExtendConfig>(state),
       {"imgHoriz2", "imgHoriz3", "imgVert2", "imgVert3"}},
      {std::make_shared<frame::frmLoadingDrawvane>(), {"imgTimer"}},
  };
  for (const auto& [page, names] : pages) {
    for (const QString& name : names) {
      SCOPED_TRACE(page->objectName().toStdString() + "." + name.toStdString());
      auto* label = page->findChild<QLabel*>(name);
      ASSERT_NE(label, nullptr);
      const QPixmap picture = label->pixmap();
      ASSERT_FALSE(picture.isNull());
      // With equal sizes the picture is neither cut off nor surrounded by empty space.
      EXPECT_EQ(picture.size(), label->size());
    }
  }
}

TEST_F(PicturesAndHelpTest, MoreInfoOpensTheStackOptionsTopic) {
  // The list of opened topics is shared by the whole program, so it is emptied for the count below
  // to cover this click alone.
  frame::Help::clearOpened();
  frmStackConfig page(state);
  showActive(page);
  click(page, "cmdMoreInfo");
  ASSERT_EQ(frame::Help::opened().size(), 1u);
  EXPECT_TRUE(frame::Help::opened()[0].toLocalFile().endsWith("/Dvn_SCG/topic-1.html"));
  EXPECT_TRUE(page.isVisible());
  page.close();
}

TEST_F(PicturesAndHelpTest, EveryLinkAndPictureOfTheHelpBookIsThere) {
  const QString page = frame::Help::pageFor("Dvn_SCG.chm", 1);
  ASSERT_FALSE(page.isEmpty());
  // The folder of topic 1 is taken as the whole book, and the references are resolved against it.
  const QDir book = QFileInfo(page).dir();
  // Captures the target between the quotes. Targets with a colon, such as web addresses, or with a
  // # are skipped entirely, so "a.html#b" isn't checked either.
  const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"#:]+)\""));
  const auto files = book.entryList({"*.html"});
  // Guards against an empty or wrong folder, where the loop would have nothing to check and the
  // test would pass.
  ASSERT_TRUE(files.contains("index.html"));
  for (const QString& name : files) {
    QFile file(book.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QTextStream(&file).readAll();
    for (const auto& match : reference.globalMatch(html)) {
      EXPECT_TRUE(QFileInfo::exists(book.filePath(match.captured(1))))
          << name.toStdString() << " refers to " << match.captured(1).toStdString();
    }
  }
}

}  // namespace
}  // namespace dvn::stackwell::testing
