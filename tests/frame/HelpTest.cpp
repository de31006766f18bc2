/*
 * Checks how a help file name and a context number lead to an HTML page, using a temporary help
 * folder named by DVN_HELP_DIR. The list of opened pages is shared by the whole program, so the
 * fixture clears it before each test.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "frame/Help.h"

namespace dvn::frame {
namespace {

class HelpPages : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    qputenv("DVN_HELP_DIR", root.path().toUtf8());
    write("Sample/index.html");
    write("Sample/topic-1.html");
    write("wizard/index.html");
    Help::clearOpened();
  }
  void TearDown() override { qunsetenv("DVN_HELP_DIR"); }
  void write(const QString& name) {
    // QFile does not create folders, so the book's folder has to exist before the page is opened
    // for writing.
    QDir(root.path()).mkpath(QFileInfo(name).path());
    QFile file(root.path() + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
  }
  QString page(const QString& name) const { return root.path() + "/" + name; }
  QTemporaryDir root;
};

TEST_F(HelpPages, TopicThenIndexOfTheBookNamedByTheHelpFile) {
  EXPECT_EQ(Help::bookName("Dvn_SCG.chm"), "Dvn_SCG");
  EXPECT_EQ(Help::bookName("rowkeeper.hlp>wizhlp"), "rowkeeper");
  EXPECT_EQ(Help::pageFor("Sample.chm", 1), page("Sample/topic-1.html"));
  // The book has no page for topic 2, so its index is the answer; a missing book gives an empty
  // string.
  EXPECT_EQ(Help::pageFor("Sample.chm", 2), page("Sample/index.html"));
  EXPECT_EQ(Help::pageFor("wizard.hlp>wizhlp", 0), page("wizard/index.html"));
  EXPECT_EQ(Help::pageFor("../Sample/x.chm", 1), QString())
      << "a help file names a book, not a path";
  EXPECT_EQ(Help::pageFor("Missing.chm", 1), QString());
}

TEST_F(HelpPages, OpensOnlyExistingPagesForNonNegativeContexts) {
  ShowHelpTopic(nullptr, 1, -1, "Sample.chm", "Caption");
  ShowHelpTopic(nullptr, -1, -1, "Sample.chm", "Caption");
  ShowHelpTopic(nullptr, 1, -1, "Missing.chm", "Caption");
  // Only the first call counts: the second has a negative context and the third names a book that
  // does not exist.
  ASSERT_EQ(Help::opened().size(), 1u);
  EXPECT_EQ(Help::opened()[0], QUrl::fromLocalFile(page("Sample/topic-1.html")));
}

TEST(HelpBooks, AreLookedUpInTheDataFolderBesideTheProgram) {
  qunsetenv("DVN_HELP_DIR");
  const QDir programs(QCoreApplication::applicationDirPath());
  // The expected path is cleaned of its dots: programs in /opt/bin would look in
  // /opt/share/drawvane/help/Dvn_SCG.
  EXPECT_EQ(Help::bookFolders("Dvn_SCG"),
            QStringList{QDir::cleanPath(programs.filePath("../share/drawvane/help/Dvn_SCG"))});
}

}  // namespace
}  // namespace dvn::frame
