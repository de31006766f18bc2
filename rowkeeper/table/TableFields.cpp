#include "rowkeeper/table/TableFields.h"

#include <array>
#include <iterator>

#include "rowkeeper/Texts.h"
#include "rowkeeper/table/Csv.h"

namespace dvn::rowkeeper {
namespace {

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

}  // namespace

void WriteDefinitionCells(CsvWriter& writer, const CPropertyDef& def) {
  writer.field(def.RowName());
  writer.field(def.Label);
  writer.field(TypeCell(def.PropType));
  writer.field(def.Format);
  writer.field(def.Prompt);
  writer.field(def.SortKey);
  writer.field(FlagCell(def.AskOnDrop));
  writer.field(FlagCell(def.Hidden));
  writer.field(def.Value().toText());
}

int FirstDifference(const TableFields& a, const TableFields& b) {
  const bool same[] = {a.rowName == b.rowName,     a.label == b.label,   a.type == b.type,
                       a.format == b.format,       a.prompt == b.prompt, a.sortKey == b.sortKey,
                       a.askOnDrop == b.askOnDrop, a.hidden == b.hidden, a.value == b.value};
  for (int i = 0; i < static_cast<int>(std::size(same)); ++i) {
    if (!same[i]) return i;
  }
  return -1;
}

TableFields FieldsOf(const CPropertyDef& def) {
  return {def.RowName(), def.Label,     def.PropType, def.Format,          def.Prompt,
          def.SortKey,   def.AskOnDrop, def.Hidden,   def.Value().toText()};
}

bool WriteFields(CPropertyDef& def, const TableFields& fields) {
  if (FieldsOf(def) == fields) return false;
  if (def.RowName() != fields.rowName && !fields.rowName.isEmpty()) def.setRowName(fields.rowName);
  def.Label = fields.label;
  def.PropType = fields.type;
  def.Format = fields.format;
  def.Prompt = fields.prompt;
  def.SortKey = fields.sortKey;
  def.AskOnDrop = fields.askOnDrop;
  def.Hidden = fields.hidden;
  if (def.Value().toText() != fields.value) def.setValue(PropertyValue::Text(fields.value));
  return true;
}

QString TypeCell(std::int16_t type) {
  if (type >= 0 && type < kTypeNames) return TypeNames()[type];
  return QString::number(type);
}

std::optional<std::int16_t> TypeOfCell(const QString& cell) {
  const QString name = cell.trimmed();
  for (std::int16_t type = 0; type < kTypeNames; ++type) {
    if (name.compare(TypeNames()[type], Qt::CaseInsensitive) == 0) return type;
  }
  bool ok = false;
  const int code = name.toInt(&ok);
  if (!ok || code < kTypeNames || code > INT16_MAX) return std::nullopt;
  return static_cast<std::int16_t>(code);
}

std::optional<bool> FlagOfCell(const QString& cell) {
  const QString flag = cell.trimmed();
  if (flag.isEmpty() || flag.compare("FALSE", Qt::CaseInsensitive) == 0) return false;
  if (flag.compare("TRUE", Qt::CaseInsensitive) == 0) return true;
  return std::nullopt;
}

}  // namespace dvn::rowkeeper
