/*
 * Tests WriteCsv and ReadCsv as a pair and ReadCsv alone on foreign or broken bytes. A read gives
 * either records, each with the line it starts on, or an error that names a line and a column.
 */
#include <gtest/gtest.h>

#include "rowkeeper/table/Csv.h"

namespace dvn::rowkeeper {
namespace {

TEST(Csv, FieldsWithQuotesCommasLineBreaksAndSpacesComeBackAsWritten) {
  const std::vector<QStringList> records = {
      {"plain", "", "with, comma", "say \"hi\""},
      {"two\r\nlines", "lf\nonly", " padded ", QString::fromUtf8("Größe €")},
      {"\"\"", ",", "last"},
  };
  const QByteArray bytes = WriteCsv(records);
  // The number limits the columns. The last record has three fields and is still accepted.
  const CsvTable table = ReadCsv(bytes, 4);
  ASSERT_FALSE(table.error) << table.error->reason.toStdString();
  ASSERT_EQ(table.records.size(), records.size());
  for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(table.records[i].fields, records[i]);
  EXPECT_EQ(table.records[1].line, 2);
  EXPECT_EQ(table.records[2].line, 5) << "the record after one with two line breaks in fields";
  EXPECT_TRUE(bytes.startsWith("plain,,\"with, comma\",\"say \"\"hi\"\"\"\r\n"));
}

TEST(Csv, ReadsLineFeedsAByteOrderMarkAndPassesOverEmptyLines) {
  // The literal is split after the mark because "a" is a hex digit and would be read as part of
  // the last escape.
  const CsvTable table = ReadCsv(
      "\xEF\xBB\xBF"
      "a,b\n\n\"c\"\"\",d\n",
      2);
  ASSERT_FALSE(table.error);
  ASSERT_EQ(table.records.size(), 2u);
  EXPECT_EQ(table.records[0].fields, QStringList({"a", "b"}));
  EXPECT_EQ(table.records[1].fields, QStringList({"c\"", "d"}));
  // The empty line gives no record but is still counted.
  EXPECT_EQ(table.records[1].line, 3);
}

TEST(Csv, RefusesBrokenTextNamingTheLineAndColumn) {
  const QByteArray wide = "a\r\n" + QByteArray(9999, ',') + "\r\n";
  struct Case {
    const char* what;
    QByteArray bytes;
    int line;
    int column;
  };
  // Lines and columns count from 1, and a column is a field, not a character. A quote that goes
  // wrong is reported where its field opens, even if the text fails on a later line. The UTF-16
  // bytes need an explicit length because they contain zeros.
  const Case cases[] = {
      {"quote never closed", "a,b\r\nc,\"open\r\nstill,open\r\n", 2, 2},
      {"quote inside an unquoted field", "a,b\r\nc,d\"e\r\n", 2, 2},
      {"text after a closing quote", "a,\"b\"c\r\n", 1, 2},
      {"quote closed by a later field", "a,\"b\r\nc,\"d\"\r\n", 1, 2},
      {"Latin-1 byte", "a,b\r\nc,d\r\ne,caf\xE9\r\n", 3, 2},
      {"cut multi-byte sequence", "a,\xE2\x82\r\n", 1, 2},
      {"character split by a comma", "a\xC3,\xA9z\r\n", 1, 1},
      {"UTF-16 text",
       QByteArray("\xFF\xFE"
                  "a\0,\0",
                  6),
       1, 1},
      {"10,000 columns", wide, 2, 11},
  };
  for (const Case& c : cases) {
    const CsvTable table = ReadCsv(c.bytes, 10);
    ASSERT_TRUE(table.error) << c.what;
    EXPECT_EQ(table.error->line, c.line) << c.what;
    EXPECT_EQ(table.error->column, c.column) << c.what;
    // Good lines before the broken one are not handed out either.
    EXPECT_TRUE(table.records.empty()) << c.what;
  }
}

}  // namespace
}  // namespace dvn::rowkeeper
