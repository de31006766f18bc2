#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Comma-separated values as RFC 4180 writes them, in UTF-8.
namespace dvn::rowkeeper {

struct CsvRecord {
  int line = 0;  // the line the record starts on, from 1
  QStringList fields;
};

// Where a text cannot be read: the line and the field (column) on it, both from 1.
struct CsvError {
  int line = 0;
  int column = 0;
  QString reason;
};

struct CsvTable {
  std::vector<CsvRecord> records;
  std::optional<CsvError> error;  // when set, records is empty
};

// Reads every record; lines with nothing on them are passed over and a leading byte order mark
// is dropped. Refused: a quote left open, a quote inside an unquoted field or text after a
// closing quote, a field that is not UTF-8, a record of more than `maxColumns` fields.
CsvTable ReadCsv(const QByteArray& bytes, int maxColumns);

// Builds the text field by field, CRLF after each record; a field is quoted when it holds a
// comma, a quote, a line break or a space at either end.
class CsvWriter {
 public:
  void field(const QString& text);
  void endRecord();
  QByteArray bytes() const { return m_text.toUtf8(); }

 private:
  QString m_text;
  bool m_recordStarted = false;
};

// The records as CsvWriter writes them.
QByteArray WriteCsv(const std::vector<QStringList>& records);

}  // namespace dvn::rowkeeper
