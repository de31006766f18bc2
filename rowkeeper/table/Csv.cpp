/*
 * Reads and writes comma-separated text. The reader moves one position, m_at, through the bytes
 * and counts lines as it goes; readRecord calls readField for each cell and decodes the result
 * before asking for the next. The first error is stored in m_error, which stops the loop and
 * empties the table. The writer builds its text the other way round, field by field.
 */
#include "rowkeeper/table/Csv.h"

#include <QStringDecoder>

namespace dvn::rowkeeper {
namespace {

const QByteArray kByteOrderMark = "\xEF\xBB\xBF";

// Reads the bytes record by record; the delimiters are ASCII, so each field's bytes are cut
// out first and decoded on their own.
class CsvReader {
 public:
  CsvReader(const QByteArray& bytes, int maxColumns) : m_bytes(bytes), m_maxColumns(maxColumns) {
    if (m_bytes.startsWith(kByteOrderMark)) m_at = kByteOrderMark.size();
  }

  CsvTable read() {
    CsvTable table;
    while (m_at < m_bytes.size() && !m_error) {
      // Tested only where a record would start. A line holding just two quotes is not blank: it
      // gives a record with one empty field.
      if (atLineEnd()) {
        skipLineEnd();
        continue;
      }
      CsvRecord record = readRecord();
      if (!m_error) table.records.push_back(std::move(record));
    }
    if (m_error) {
      table.records.clear();
      table.error = m_error;
    }
    return table;
  }

 private:
  bool atEnd() const { return m_at >= m_bytes.size(); }
  bool atLineEnd() const { return !atEnd() && (m_bytes[m_at] == '\r' || m_bytes[m_at] == '\n'); }

  void skipLineEnd() {
    // CR LF is stepped over as one line end, so the line number rises by one; a lone CR or LF
    // counts as one too.
    if (m_bytes[m_at] == '\r' && m_at + 1 < m_bytes.size() && m_bytes[m_at + 1] == '\n') ++m_at;
    ++m_at;
    ++m_line;
  }

  void fail(int line, int column, const QString& reason) {
    if (!m_error) m_error = CsvError{line, column, reason};
  }

  CsvRecord readRecord() {
    CsvRecord record{m_line, {}};
    record.fields.reserve(m_maxColumns);
    for (;;) {
      const int column = static_cast<int>(record.fields.size()) + 1;
      // Checked before the field is read, so with a limit of 10 a comma after the tenth field is
      // refused even when nothing follows it.
      if (column > m_maxColumns) {
        fail(m_line, column, QStringLiteral("more than %1 columns").arg(m_maxColumns));
        return record;
      }
      // Noted before reading, since a quoted field can run over several lines and the error should
      // name its first.
      const int line = m_line;
      const std::optional<QByteArrayView> raw = readField(column);
      if (!raw) return record;
      QString field = m_decoder.decode(*raw);
      if (m_decoder.hasError()) {
        fail(line, column, QStringLiteral("the text is not UTF-8"));
        return record;
      }
      record.fields.append(std::move(field));
      // The last record needs no line break. After a trailing comma the loop runs once more, so
      // "a," gives two fields, the second empty.
      if (atEnd() || atLineEnd()) {
        if (!atEnd()) skipLineEnd();
        return record;
      }
      ++m_at;  // the comma
    }
  }

  // The field's bytes, unquoted; valid until the next field is read.
  std::optional<QByteArrayView> readField(int column) {
    if (!atEnd() && m_bytes[m_at] == '"') return readQuoted(column);
    const qsizetype start = m_at;
    // Spaces are kept as part of the field.
    while (!atEnd() && !atLineEnd() && m_bytes[m_at] != ',') {
      if (m_bytes[m_at] == '"') {
        fail(m_line, column, QStringLiteral("a quote inside a field that is not quoted"));
        return std::nullopt;
      }
      ++m_at;
    }
    return QByteArrayView(m_bytes).sliced(start, m_at - start);
  }

  // A field without doubled quotes is its bytes between the quotes; the others are copied.
  std::optional<QByteArrayView> readQuoted(int column) {
    const int openedOn = m_line;
    const qsizetype start = ++m_at;
    bool copied = false;
    // The buffer is shared by all quoted fields, which is why a returned view holds only until the
    // next one is read.
    m_unquoted.resize(0);
    for (;;) {
      if (atEnd()) {
        fail(openedOn, column, QStringLiteral("a quote is not closed"));
        return std::nullopt;
      }
      const char c = m_bytes[m_at];
      if (c == '"') {
        if (m_at + 1 < m_bytes.size() && m_bytes[m_at + 1] == '"') {
          // The first doubled quote starts the copy with all bytes so far; from then on each byte
          // is appended. For "a""b" this copies a, adds one quote and then b.
          if (!copied) m_unquoted.append(m_bytes.constData() + start, m_at - start);
          copied = true;
          m_unquoted += '"';
          m_at += 2;
          continue;
        }
        ++m_at;
        break;
      }
      // A line break inside quotes stays in the field but still counts as a line. The CR of a CR
      // LF pair is passed over here so that the pair counts once, at its LF.
      if (c == '\n' || (c == '\r' && !(m_at + 1 < m_bytes.size() && m_bytes[m_at + 1] == '\n'))) {
        ++m_line;
      }
      if (copied) m_unquoted += c;
      ++m_at;
    }
    // m_at is already past the closing quote, hence the 1 taken off: for "ab" at the start of the
    // text, start is 1 and m_at is 4, which leaves 2 bytes.
    const QByteArrayView field = copied ? QByteArrayView(m_unquoted)
                                        : QByteArrayView(m_bytes).sliced(start, m_at - 1 - start);
    if (!atEnd() && !atLineEnd() && m_bytes[m_at] != ',') {
      // Most often a quote left open here that closed at a later field's quote.
      fail(openedOn, column,
           openedOn == m_line
               ? QStringLiteral("text after a closing quote")
               : QStringLiteral("the quote opened here closes on line %1 before other text")
                     .arg(m_line));
      return std::nullopt;
    }
    return field;
  }

  const QByteArray& m_bytes;
  const int m_maxColumns;
  // Stateless: every field is decoded on its own; an error stays set, and the first one ends
  // the reading.
  QStringDecoder m_decoder{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
  QByteArray m_unquoted;  // a quoted field's bytes with its doubled quotes made single
  qsizetype m_at = 0;
  int m_line = 1;
  std::optional<CsvError> m_error;
};

bool NeedsQuotes(const QString& field) {
  // An empty field is written as nothing between its commas; the return also keeps front() and
  // back() from being called on empty text.
  if (field.isEmpty()) return false;
  if (field.front() == ' ' || field.back() == ' ') return true;
  for (const QChar c : field) {
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}

}  // namespace

CsvTable ReadCsv(const QByteArray& bytes, int maxColumns) {
  return CsvReader(bytes, maxColumns).read();
}

void CsvWriter::field(const QString& text) {
  // The comma goes before each field but the record's first, so none is left at the end.
  if (m_recordStarted) m_text += ',';
  m_recordStarted = true;
  if (!NeedsQuotes(text)) {
    m_text += text;
    return;
  }
  m_text += '"';
  for (const QChar c : text) {
    // A quote inside the text is doubled, so 5" pipe is written as "5"" pipe".
    if (c == '"') m_text += '"';
    m_text += c;
  }
  m_text += '"';
}

void CsvWriter::endRecord() {
  m_text += QStringLiteral("\r\n");
  m_recordStarted = false;
}

QByteArray WriteCsv(const std::vector<QStringList>& records) {
  CsvWriter writer;
  for (const QStringList& record : records) {
    for (const QString& field : record) writer.field(field);
    writer.endRecord();
  }
  return writer.bytes();
}

}  // namespace dvn::rowkeeper
