/*
 * Tests ExportTable and ImportTable on the sample stencil. An import changes the loaded state,
 * ChangeSummary lists what is pending, and apply writes it to the masters. The expected rows are
 * copied from the document before the edits and then changed by hand, so a comparison covers the
 * untouched rows too. The last test feeds in tables that must be refused and checks the position
 * reported.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

#include "rowkeeper/table/ChangeSummary.h"
#include "rowkeeper/table/PropertyTable.h"
#include "tests/rowkeeper/model/RowkeeperFixture.h"

namespace dvn::rowkeeper::testing {
namespace {

// The column numbers in the refusal cases count from this header: Label is 3, Type 4, Ask on drop
// 8 and Value 10.
const QByteArray kHeader =
    "Master,Row name,Label,Type,Format,Prompt,Sort key,Ask on drop,Hidden,Value\r\n";

// The two masters that carry "Width", each with a value, format and prompt of its own.
const QByteArray kDeskWidth =
    "Desk,Width,Width,Number,0.00 u,Width of the desk top.,,FALSE,FALSE,60\r\n";
const QByteArray kBoardWidth =
    "Whiteboard,Width,Width,Number,# #/# u,Width of the board.,,FALSE,FALSE,72\r\n";

// Checks that the text is there, since a replacement that finds nothing would quietly turn the
// test into one of an unedited table. The table is taken by value, so the caller's stays as it
// was.
QByteArray Replaced(QByteArray table, const QByteArray& from, const QByteArray& to) {
  EXPECT_TRUE(table.contains(from)) << from.toStdString();
  return table.replace(from, to);
}

// Allows a comparison that ignores record order. It splits at line feeds, so a record with a line
// break inside a field would come apart.
QList<QByteArray> SortedLines(const QByteArray& table) {
  QList<QByteArray> lines = table.split('\n');
  std::sort(lines.begin(), lines.end());
  return lines;
}

TEST_F(RowkeeperTest, AnExportedTableImportsAsNothingToApply) {
  ASSERT_TRUE(load(sampleCopy()));
  const QByteArray table = ExportTable(state);
  EXPECT_TRUE(table.startsWith(kHeader));
  // The value holds a comma and quotes, so the whole field is quoted and its inner quotes are
  // doubled.
  EXPECT_TRUE(
      table.contains("Printer,Price,Price,Currency,U0.00,What it cost.,,FALSE,FALSE,"
                     "\"CY(149.99,\"\"USD\"\")\"\r\n"));
  EXPECT_TRUE(table.contains(kDeskWidth)) << "each master's own row, not the one loaded last";
  EXPECT_TRUE(table.contains(kBoardWidth));
  ASSERT_FALSE(ImportTable(state, table));
  EXPECT_TRUE(ChangeSummary(state).isEmpty()) << ChangeSummary(state).join('\n').toStdString();
  // Not even an import that changes nothing may leave a definition marked dirty.
  for (const auto& entry : state.AllPropDefs()) EXPECT_FALSE(entry.item->IsDirty);
  EXPECT_EQ(ExportTable(state), table);
}

TEST_F(RowkeeperTest, AnEditedTableAppliesExactlyItsEdits) {
  const QString path = sampleCopy();
  ASSERT_TRUE(load(path));
  // Must be taken before the edits are applied, as it is the base that the expected changes are
  // made on.
  Rows expected = RowsOf(state.WorkDocument);
  QByteArray table = ExportTable(state);
  table = Replaced(table, "Lamp,Watts,Power,", "Lamp,Watts,\"Power, \"\"rated\"\"\",");
  // Deletes one of Chair's records. The table still names Chair, so the missing record means that
  // the property is to be removed.
  table =
      Replaced(table, "Chair,Swivel,Swivel,Boolean,,Does the seat turn?,,FALSE,FALSE,TRUE\r\n", "");
  // Shelves is already a row of Bookshelf and becomes a new one for Chair. The second record
  // leaves the row name empty, so it is formed from the label: "Serial no" becomes Serial_no.
  table +=
      "Chair,Shelves,Shelves,Number,0,Number of shelves.,,FALSE,FALSE,5\r\n"
      "Lamp,,Serial no,String,,\"Two\nlines\",,FALSE,TRUE,x1\r\n";
  ASSERT_FALSE(ImportTable(state, table));
  EXPECT_EQ(ChangeSummary(state),
            QStringList({"remove \"Swivel\" (Swivel): Chair", "add \"Shelves\" (Shelves): Chair",
                         "change \"Power, \"rated\"\" (Watts): Lamp",
                         "add \"Serial no\" (Serial_no): Lamp"}));
  ASSERT_TRUE(apply());

  // In these rows index 0 is the value, 1 the prompt and 2 the label, 6 is the hidden flag and 7
  // ask on drop. Texts are formulas, so they carry outer quotes and double the inner ones.
  expected["Lamp"]["Watts"][2] = "\"Power, \"\"rated\"\"\"";
  expected["Chair"].erase("Swivel");
  expected["Chair"]["Shelves"] = expected["Bookshelf"]["Shelves"];
  expected["Lamp"]["Serial_no"] = {"\"x1\"", "\"Two\nlines\"", "\"Serial no\"", "\"\"", "\"\"",
                                   "0",      "TRUE",           "FALSE"};
  EXPECT_EQ(savedRows(folder.filePath("saved.dvs")), expected);
}

TEST_F(RowkeeperTest, AnEditedRecordChangesItsMasterOnly) {
  ASSERT_TRUE(load(sampleCopy()));
  Rows expected = RowsOf(state.WorkDocument);
  QByteArray table = ExportTable(state);
  // The carriage return ties the replacement to the last field, the value.
  table = Replaced(table, kDeskWidth, QByteArray(kDeskWidth).replace(",60\r", ",84\r"));
  table = Replaced(table, kBoardWidth,
                   QByteArray(kBoardWidth).replace(",Width,Width,", ",Width,Board width,"));
  table += "Chair,Watts,Power,Number,0,Power of the chair's massage motor.,,FALSE,FALSE,60\r\n";
  ASSERT_FALSE(ImportTable(state, table));
  // Desk and Whiteboard share the row name Width but were edited differently, so the summary has a
  // line for each.
  EXPECT_EQ(ChangeSummary(state), QStringList({"change \"Width\" (Width): Desk",
                                               "change \"Board width\" (Width): Whiteboard",
                                               "add \"Power\" (Watts): Chair"}));
  // Sorted, because the table has Chair's new record at its end and the export may place it
  // elsewhere.
  EXPECT_EQ(SortedLines(ExportTable(state)), SortedLines(table)) << "the export shows the edits";
  ASSERT_TRUE(apply());

  expected["Desk"]["Width"][0] = "84";
  expected["Whiteboard"]["Width"][2] = "\"Board width\"";
  // The added record repeats Lamp's cells except for the prompt, so Lamp's row is copied and index
  // 1 replaced.
  expected["Chair"]["Watts"] = expected["Lamp"]["Watts"];
  expected["Chair"]["Watts"][1] = "\"Power of the chair's massage motor.\"";
  EXPECT_EQ(savedRows(folder.filePath("saved.dvs")), expected);
}

// The pages measure their edits from what the definition shows after the import: an edit made
// there reaches every master, over the rows the table gave them.
TEST_F(RowkeeperTest, APageEditAfterAnImportReachesEveryMasterOverItsImportedRow) {
  ASSERT_TRUE(load(sampleCopy()));
  Rows expected = RowsOf(state.WorkDocument);
  const QByteArray table =
      Replaced(ExportTable(state), kDeskWidth, QByteArray(kDeskWidth).replace(",60\r", ",84\r"));
  ASSERT_FALSE(ImportTable(state, table));
  CPropertyDef* width = state.AllPropDefs().Item("Width");
  EXPECT_EQ(width->Value().toText(), "84") << "the definition shows the edited row";
  // Only the label is edited after the import. It must reach both masters, while Desk keeps the
  // imported 84 and Whiteboard its own value.
  width->Label = "Top width";
  width->IsDirty = true;
  ASSERT_TRUE(apply());

  expected["Desk"]["Width"][0] = "84";
  expected["Desk"]["Width"][2] = "\"Top width\"";
  expected["Whiteboard"]["Width"][2] = "\"Top width\"";
  EXPECT_EQ(RowsOf(state.WorkDocument), expected);
}

TEST_F(RowkeeperTest, AMasterTheTableDoesNotNameKeepsItsProperties) {
  ASSERT_TRUE(load(sampleCopy()));
  QByteArray table = kHeader;
  // Splitting removes the line feed but keeps the carriage return, so adding the line feed
  // restores the record's line end.
  for (const QByteArray& line : ExportTable(state).split('\n')) {
    if (line.startsWith("Lamp,")) table += line + "\n";
  }
  ASSERT_FALSE(ImportTable(state, table));
  // A property is removed when its master is in the table without it. The masters left out here
  // lose nothing.
  EXPECT_TRUE(ChangeSummary(state).isEmpty());
}

TEST_F(RowkeeperTest, ATableWithACellThatCannotBeUsedIsRefusedAndChangesNothing) {
  ASSERT_TRUE(load(sampleCopy()));
  const QByteArray table = ExportTable(state);
  // Line feeds before the record, plus one, give its line. In the cases below, the count for the
  // whole table plus one is the line of an appended record.
  const int lampLine = static_cast<int>(table.left(table.indexOf("Lamp,Watts")).count('\n')) + 1;
  struct Case {
    const char* what;
    QByteArray bytes;
    int line;
    int column;
  };
  const Case cases[] = {
      {"unbalanced quotes", Replaced(table, "Lamp,Watts,Power,", "Lamp,Watts,\"Wattage,"), lampLine,
       3},
      {"10,000 columns", table + "Lamp" + QByteArray(9999, ',') + "\r\n",
       static_cast<int>(table.count('\n')) + 1, 11},
      {"wrong encoding", Replaced(table, "Lamp,Watts,Power,", "Lamp,Watts,Pow\xE9r,"), lampLine, 3},
      {"unknown type", Replaced(table, "Lamp,Watts,Power,Number,", "Lamp,Watts,Power,Numeral,"),
       lampLine, 4},
      {"number its type cannot read",
       Replaced(table, "Lamp,Watts,Power,Number,0,Power of the bulb in watts.,,FALSE,FALSE,60",
                "Lamp,Watts,Power,Number,0,Power of the bulb in watts.,,FALSE,FALSE,sixty"),
       lampLine, 10},
      {"list value not among the items",
       Replaced(table, "Fixed List,Black;Grey;Blue,Colour of the seat.,,FALSE,FALSE,Grey",
                "Fixed List,Black;Grey;Blue,Colour of the seat.,,FALSE,FALSE,Pink"),
       0, 10},
      {"flag", Replaced(table, "in watts.,,FALSE,FALSE,60", "in watts.,,maybe,FALSE,60"), lampLine,
       8},
      {"unknown master", table + "Sofa,Width,Width,Number,0,,,FALSE,FALSE,1\r\n",
       static_cast<int>(table.count('\n')) + 1, 1},
      {"one row name written two ways",
       table + "Chair,WATTS,Power,Number,0,Power of the bulb in watts.,,FALSE,FALSE,60\r\n",
       static_cast<int>(table.count('\n')) + 1, 2},
      {"a label another property has", table + "Chair,Extra,Power,String,,,,FALSE,FALSE,\r\n",
       static_cast<int>(table.count('\n')) + 1, 3},
      {"a master with one property twice",
       table + "Lamp,Watts,Power,Number,0,Power of the bulb in watts.,,FALSE,FALSE,60\r\n",
       static_cast<int>(table.count('\n')) + 1, 1},
      {"columns missing", table + "Chair,Extra\r\n", static_cast<int>(table.count('\n')) + 1, 3},
      {"no header", table.mid(kHeader.size()), 1, 1},
  };
  // All cases share one loaded state, so a refused import that left something behind would show in
  // the summary or the export, and could upset the cases after it.
  for (const Case& c : cases) {
    const std::optional<TableRefusal> refusal = ImportTable(state, c.bytes);
    ASSERT_TRUE(refusal) << c.what;
    if (c.line > 0) {
      EXPECT_EQ(refusal->line, c.line) << c.what;
    }
    EXPECT_EQ(refusal->column, c.column) << c.what << ": " << refusal->text().toStdString();
    EXPECT_TRUE(ChangeSummary(state).isEmpty()) << c.what;
    EXPECT_EQ(ExportTable(state), table) << c.what;
  }
}

}  // namespace
}  // namespace dvn::rowkeeper::testing
