/*
 * Drives the export and import buttons of the edit page through a real CSV file in a temporary
 * folder. The test exports the table, edits its text, sees an import with one bad line refused,
 * and then imports the good part and finds the rename in the list and in the change summary.
 * ChooseFile has to be called before each click, because it only prepares the answer to the next
 * file dialog.
 */
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QTemporaryDir>

#include "DialogTesting.h"
#include "rowkeeper/dialogs/frmEditProps.h"
#include "rowkeeper/table/ChangeSummary.h"

namespace dvn::rowkeeper::testing {
namespace {

class TableButtonsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    addMaster("Desk", {{"Width", "Width", 2, "60", "", ""}});
    addMaster("Lamp", {});
  }
  // Chooses `path` in the next file dialog.
  static void ChooseFile(const QString& path) {
    whenShown("QFileDialog", [path](QWidget& window) {
      auto& dialog = static_cast<QFileDialog&>(window);
      dialog.selectFile(path);
      // The cast is needed because accept is protected in QFileDialog but public in QDialog.
      static_cast<QDialog&>(dialog).accept();
    });
  }
  QStringList listed(frmEditProps& page) {
    QStringList labels;
    auto* props = child<QListWidget>(page, "lstProps");
    for (int row = 0; row < props->count(); ++row) labels << props->item(row)->text();
    return labels;
  }
  QTemporaryDir folder;
};

TEST_F(TableButtonsTest, TheEditPageExportsAndImportsTheTableAndShowsWhatItRefuses) {
  frmEditProps page(state);
  showActive(page);
  const QString path = folder.filePath("props.csv");
  ChooseFile(path);
  click(page, "cmdExport");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray table = file.readAll();
  file.close();
  EXPECT_TRUE(table.contains("Desk,Width,Width,Number,,,,FALSE,FALSE,60\r\n"));

  table.replace("Desk,Width,Width,", "Desk,Width,Breadth,");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(table + "Lamp,Width,Breadth,Numeral,,,,FALSE,FALSE,60\r\n");
  file.close();
  ChooseFile(path);
  click(page, "cmdImport");
  EXPECT_TRUE(takeMessage().startsWith(path + ", line 3, column 4: unknown type"));
  EXPECT_EQ(listed(page), QStringList{"Width"});

  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(table);
  file.close();
  ChooseFile(path);
  click(page, "cmdImport");
  EXPECT_TRUE(takeMessage().isEmpty());
  EXPECT_EQ(listed(page), QStringList{"Breadth"});
  EXPECT_EQ(ChangeSummary(state), QStringList{"change \"Breadth\" (Width): Desk"});
  page.close();
}

}  // namespace
}  // namespace dvn::rowkeeper::testing
