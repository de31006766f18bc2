/*
 * Tests RunTableCommand, the command line that exports a stencil's properties to a table and
 * imports them again. The tests run it against files in a temporary folder and compare its exit
 * code, its two output texts, the bytes of the files and the documents left open in the host. Exit
 * code 0 means done, 1 a refused import and 2 an unusable command line. A second fixture adds a
 * drawing with placed shapes for the --update-placed switch.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Masters.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "rowkeeper/table/TableCommand.h"
#include "tests/rowkeeper/model/RowkeeperFixture.h"

namespace dvn::rowkeeper::testing {
namespace {

class TableCommandTest : public RowkeeperTest {
 protected:
  // Returns the exit code and leaves the texts in out and err. Both are cleared first, so a test
  // must check them before its next run.
  int run(const QStringList& arguments) {
    out.clear();
    err.clear();
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    return RunTableCommand(arguments, outStream, errStream);
  }
  // Returns raw bytes, so that comparisons also notice changed line ends or encoding.
  QByteArray read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
  // A failed open ends this helper only; the calling test goes on.
  void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QString out;
  QString err;
};

TEST_F(TableCommandTest, ExportThenADryRunImportReportsNothingToChangeAndLeavesNoDocumentOpen) {
  const QString stencil = sampleCopy();
  const QString table = folder.filePath("props.csv");
  ASSERT_EQ(run({"--export", stencil, table}), 0) << err.toStdString();
  EXPECT_EQ(out, "29 properties of 12 masters written to " + table + "\n");
  EXPECT_EQ(run({"--import", stencil, table, "--dry-run"}), 0) << err.toStdString();
  EXPECT_EQ(out, "Nothing to change.\n");
  EXPECT_TRUE(err.isEmpty()) << err.toStdString();
  // The test itself opened no document, so anything counted here would be left over from the
  // command.
  EXPECT_EQ(app->Documents()->Count(), 0) << "the copies read are closed again";
}

TEST_F(TableCommandTest, AnImportAppliesAndSavesItsEditsAndARefusedOneTouchesNothing) {
  const QString stencil = sampleCopy();
  const QString table = folder.filePath("props.csv");
  ASSERT_EQ(run({"--export", stencil, table}), 0);
  const QByteArray exported = read(table);
  const QByteArray original = read(stencil);

  QByteArray edited = exported;
  // The replacement works in place, so edited holds the new label from here on and serves again
  // for the broken table, the real import and the last comparison.
  write(table, edited.replace("Lamp,Watts,Power,", "Lamp,Watts,Wattage,"));
  ASSERT_EQ(run({"--import", stencil, table, "--dry-run"}), 0);
  // The line shows the new label, then the row name in parentheses, then the master.
  EXPECT_EQ(out, "change \"Wattage\" (Watts): Lamp\n");
  EXPECT_EQ(read(stencil), original) << "a dry run writes nothing";

  QByteArray broken = edited;
  write(table, broken.replace("Wattage,Number,", "Wattage,Numeral,"));
  EXPECT_EQ(run({"--import", stencil, table}), 1);
  EXPECT_TRUE(err.contains("line 8, column 4: unknown type \"Numeral\"")) << err.toStdString();
  EXPECT_EQ(read(stencil), original);

  write(table, edited);
  ASSERT_EQ(run({"--import", stencil, table}), 0) << err.toStdString();
  EXPECT_EQ(out, "change \"Wattage\" (Watts): Lamp\n");
  EXPECT_EQ(app->Documents()->Count(), 0) << "the stencil it opened is closed after saving";
  ASSERT_EQ(run({"--export", stencil, table}), 0);
  // Exporting again and comparing bytes shows both that the edit reached the file and that no
  // other property moved.
  EXPECT_EQ(read(table), edited) << "the saved stencil holds the edit and nothing else";
}

TEST_F(TableCommandTest, AnImportDoesNotSaveADocumentOpenWithOtherUnsavedChanges) {
  const QString stencil = sampleCopy();
  const QString table = folder.filePath("props.csv");
  ASSERT_EQ(run({"--export", stencil, table}), 0);
  QByteArray edited = read(table);
  write(table, edited.replace("Lamp,Watts,Power,", "Lamp,Watts,Wattage,"));
  const QByteArray original = read(stencil);
  const api::DocumentPtr open = app->Documents()->Open(stencil.toStdString());
  // The edit goes through an opened copy of the master. The assertion after closing it makes sure
  // the document really counts as unsaved, since otherwise the refusal would not be tested.
  const api::MasterPtr copy = open->Masters()->ItemByName("Desk")->Open();
  copy->Shapes()->Item(1)->SetText("changed in the host");
  copy->Close();
  ASSERT_FALSE(open->Saved());

  EXPECT_EQ(run({"--import", stencil, table}), 1);
  EXPECT_TRUE(err.contains("is open with changes that are not saved")) << err.toStdString();
  EXPECT_EQ(read(stencil), original);
  EXPECT_FALSE(open->Saved()) << "the user's changes are still there, unsaved";
  // The same unsaved document does not stop a dry run, since that has nothing to save.
  EXPECT_EQ(run({"--import", stencil, table, "--dry-run"}), 0) << "a dry run only reads";
}

// Covers a missing table path, the two switches that an export does not take, and a surplus
// argument after an import's paths.
TEST_F(TableCommandTest, ACommandLineItCannotUseShowsTheUsage) {
  for (const QStringList& arguments :
       {QStringList{"--export", "a.dvs"}, QStringList{"--export", "a.dvs", "b.csv", "--dry-run"},
        QStringList{"--export", "a.dvs", "b.csv", "--update-placed"},
        QStringList{"--import", "a.dvs", "b.csv", "extra"}}) {
    EXPECT_EQ(run(arguments), 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(err.startsWith("usage: rowkeeper --export")) << err.toStdString();
  }
}

// The sample stencil's table, and an unsaved drawing with two desks dropped from the stencil,
// the first desk's material set by the user; the stencil is closed again, so the
// command opens it itself.
class PlacedTableTest : public TableCommandTest {
 protected:
  // The base set-up must come first, since the sample copy, the folder and the host are used right
  // after it. The stencil is opened only long enough to drop its Desk master twice.
  void SetUp() override {
    TableCommandTest::SetUp();
    stencil = sampleCopy();
    table = folder.filePath("props.csv");
    ASSERT_EQ(run({"--export", stencil, table}), 0);
    const api::DocumentPtr shapes = app->Documents()->Open(stencil.toStdString());
    drawing = app->Documents()->Add("");
    const api::PagePtr page = drawing->Pages()->Item(1);
    for (double x : {2.0, 5.0})
      desks.push_back(page->Drop(shapes->Masters()->ItemByName("Desk"), x, 2));
    // A value that differs from the master's lets the tests tell the user's input from what an
    // update writes.
    desks[0]->Cells("Prop.Material")->SetFormula("\"Pine\"");
    shapes->Close();
    ASSERT_FALSE(drawing->Saved());
  }

  // Applies the replacements in order and writes the table back. Text that is not found leaves the
  // table as it was, without a failure.
  void edit(const QList<std::pair<QByteArray, QByteArray>>& replacements) {
    QByteArray edited = read(table);
    for (const auto& [from, to] : replacements) edited.replace(from, to);
    write(table, edited);
  }
  // Reads one cell from both desks in the order they were dropped, for comparison before and after
  // a run.
  std::vector<std::string> formulas(const char* cell) {
    std::vector<std::string> all;
    for (const api::ShapePtr& desk : desks) all.push_back(desk->Cells(cell)->Formula());
    return all;
  }

  QString stencil;
  QString table;
  api::DocumentPtr drawing;
  std::vector<api::ShapePtr> desks;
};

TEST_F(PlacedTableTest, UpdatePlacedUpdatesTheOpenDrawingAsOneStepAndSavesOnlyTheStencil) {
  // Desk has two placed shapes and Lamp none, so the output must show a count for both, "2 to
  // change" and "0 to change".
  edit({{"Desk,Material,Material,", "Desk,Material,Top,"},
        {"Lamp,Watts,Power,", "Lamp,Watts,Wattage,"}});
  const QByteArray edited = read(table);
  // Taken before the import; the first entry is the user's "Pine".
  const std::vector<std::string> materials = formulas("Prop.Material");

  ASSERT_EQ(run({"--import", stencil, table, "--update-placed"}), 0) << err.toStdString();
  EXPECT_EQ(out,
            "change \"Top\" (Material): Desk\n"
            "change \"Wattage\" (Watts): Lamp\n"
            "Desk: 2 placed, 2 to change\n"
            "Lamp: 0 placed, 0 to change\n");
  EXPECT_TRUE(err.isEmpty()) << err.toStdString();
  EXPECT_EQ(formulas("Prop.Material.Label"), std::vector<std::string>({"\"Top\"", "\"Top\""}));
  EXPECT_EQ(formulas("Prop.Material"), materials) << "the user's material stays";
  ASSERT_EQ(app->Documents()->Count(), 1) << "the stencil it opened is closed, the drawing stays";
  EXPECT_FALSE(drawing->Saved());
  EXPECT_EQ(drawing->UndoName(), "Update Placed Shapes");
  // A single undo must restore both desks. The material was set before the command ran, so it must
  // survive the undo as well.
  drawing->Undo();
  EXPECT_EQ(formulas("Prop.Material.Label"),
            std::vector<std::string>({"\"Material\"", "\"Material\""}));
  EXPECT_EQ(formulas("Prop.Material"), materials) << "the undo takes back the update only";

  // The undo concerned the drawing; the stencil on disk must still hold the edits.
  ASSERT_EQ(run({"--export", stencil, table}), 0);
  EXPECT_EQ(read(table), edited) << "the stencil is saved with the table's edits";
}

TEST_F(PlacedTableTest, ADryRunCountsAndChecksThePlacedShapesAndChangesNothing) {
  // The new list drops Pine, which the first desk holds. That desk alone causes the check line,
  // while both desks count as changed because their list differs.
  edit({{"Oak;Pine;Steel", "Oak;Steel;Walnut"}});
  const QByteArray original = read(stencil);
  const std::string undo = drawing->UndoName();
  const std::vector<std::string> lists = formulas("Prop.Material.Format");

  ASSERT_EQ(run({"--import", stencil, table, "--dry-run", "--update-placed"}), 0)
      << err.toStdString();
  EXPECT_EQ(out,
            "change \"Material\" (Material): Desk\n"
            "Desk: 2 placed, 2 to change\n"
            "check: 1 placed shape of Desk keeps a Material value that its new type or format "
            "cannot read.\n");
  EXPECT_EQ(formulas("Prop.Material.Format"), lists);
  // An unchanged undo name shows that the dry run added no step to the drawing.
  EXPECT_EQ(drawing->UndoName(), undo);
  EXPECT_EQ(read(stencil), original);
  EXPECT_EQ(app->Documents()->Count(), 1);

  ASSERT_EQ(run({"--import", stencil, table, "--dry-run"}), 0);
  EXPECT_FALSE(out.contains("placed")) << "without the switch the placed shapes are not read";
}

}  // namespace
}  // namespace dvn::rowkeeper::testing
