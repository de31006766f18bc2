/*
 * Converts property data between definitions, loaded rows and the cells of a table record.
 * FieldsOf and WriteRowCells lead towards the table, WriteFields and RowOfFields lead back, and
 * the cell functions translate types and flags. Values are compared as text, and one whose text is
 * unchanged is left as it is.
 */
#include "rowkeeper/table/TableFields.h"

#include <array>

#include "rowkeeper/Texts.h"
#include "rowkeeper/table/Csv.h"

namespace dvn::rowkeeper {
namespace {

// Type t is named by text 269 + t, so types 0 to 7 use texts 269 to 276, which must stay
// consecutive and in type order.
constexpr int kFirstTypeName = 269;
constexpr int kTypeNames = 8;

QString FlagCell(bool flag) {
  return flag ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

// Looked up once: a table names a type in every record.
const std::array<QString, kTypeNames>& TypeNames() {
  static const std::array<QString, kTypeNames> names = [] {
    std::array<QString, kTypeNames> texts;
    for (int type = 0; type < kTypeNames; ++type) texts[type] = Text(kFirstTypeName + type);
    return texts;
  }();
  return names;
}

// Equal in any letter case; the lengths are compared first, as most cells are read against
// several names.
bool SameLetters(QStringView cell, QStringView name) {
  return cell.size() == name.size() && cell.compare(name, Qt::CaseInsensitive) == 0;
}

}  // namespace

TableFields FieldsOf(const CPropertyDef& def) {
  return FieldsOf(def.RowName(), LoadedRowOf(def));
}

TableFields FieldsOf(const QString& rowName, const LoadedRow& row) {
  // The order must follow the members of TableFields: several neighbours are strings, so a swap
  // would still compile.
  return {rowName,     row.Label,     row.PropType, row.Format,        row.Prompt,
          row.SortKey, row.AskOnDrop, row.Hidden,   row.Value.toText()};
}

// The caller writes the master's name first; these cells follow in the table's column order.
void WriteRowCells(CsvWriter& writer, const QString& rowName, const LoadedRow& row) {
  writer.field(rowName);
  writer.field(row.Label);
  writer.field(TypeCell(row.PropType));
  writer.field(row.Format);
  writer.field(row.Prompt);
  writer.field(row.SortKey);
  writer.field(FlagCell(row.AskOnDrop));
  writer.field(FlagCell(row.Hidden));
  // A value held as text is written straight from where it is stored; other kinds are converted
  // first.
  if (const QString* text = row.Value.asText()) {
    writer.field(*text);
  } else {
    writer.field(row.Value.toText());
  }
}

bool WriteFields(CPropertyDef& def, const TableFields& fields) {
  // Comparing first leaves an equal definition untouched, without calling its setters.
  if (FieldsOf(def) == fields) return false;
  // An empty row name in the record does not erase the one the definition has.
  if (def.RowName() != fields.rowName && !fields.rowName.isEmpty()) def.setRowName(fields.rowName);
  def.Label = fields.label;
  def.PropType = fields.type;
  def.Format = fields.format;
  def.Prompt = fields.prompt;
  def.SortKey = fields.sortKey;
  def.AskOnDrop = fields.askOnDrop;
  def.Hidden = fields.hidden;
  // A value of another kind that reads the same keeps its kind instead of becoming text.
  if (def.Value().toText() != fields.value) def.setValue(PropertyValue::Text(fields.value));
  return true;
}

LoadedRow RowOfFields(const TableFields& fields, const LoadedRow& current) {
  // Starting from a copy keeps whatever the row holds that has no cell in the table.
  LoadedRow row = current;
  row.Prompt = fields.prompt;
  row.Label = fields.label;
  row.Format = fields.format;
  row.SortKey = fields.sortKey;
  row.PropType = fields.type;
  row.Hidden = fields.hidden;
  row.AskOnDrop = fields.askOnDrop;
  if (current.Value.toText() != fields.value) {
    row.Value = PropertyValue::Text(fields.value);
    // The old formula belongs to the replaced value and must not stay beside the new text.
    row.ValueFormula.clear();
  }
  return row;
}

QString TypeCell(std::int16_t type) {
  if (type >= 0 && type < kTypeNames) return TypeNames()[type];
  return QString::number(type);
}

std::optional<std::int16_t> TypeOfCell(const QString& cell) {
  const QStringView name = QStringView(cell).trimmed();
  for (std::int16_t type = 0; type < kTypeNames; ++type) {
    if (SameLetters(name, TypeNames()[type])) return type;
  }
  bool ok = false;
  const int code = name.toInt(&ok);
  // Codes 0 to 7 are refused as numbers because those types are written by name: "3" gives null,
  // "12" gives 12. The upper bound keeps the cast below from overflowing.
  if (!ok || code < kTypeNames || code > INT16_MAX) return std::nullopt;
  return static_cast<std::int16_t>(code);
}

// Null means the cell is neither flag, such as "yes", so the import can refuse it instead of
// taking it as false.
std::optional<bool> FlagOfCell(const QString& cell) {
  const QStringView flag = QStringView(cell).trimmed();
  if (flag.isEmpty() || SameLetters(flag, u"FALSE")) return false;
  if (SameLetters(flag, u"TRUE")) return true;
  return std::nullopt;
}

}  // namespace dvn::rowkeeper
