#include "rowkeeper/table/TableFields.h"

#include "rowkeeper/Texts.h"

namespace dvn::rowkeeper {
namespace {

constexpr int kFirstTypeName = 269;
constexpr int kTypeNames = 8;

QString FlagCell(bool flag) {
  return flag ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

}  // namespace

QStringList TableFields::cells() const {
  return {rowName,          label, TypeCell(type), format, prompt, sortKey, FlagCell(askOnDrop),
          FlagCell(hidden), value};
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
  if (type >= 0 && type < kTypeNames) return Text(kFirstTypeName + type);
  return QString::number(type);
}

std::optional<std::int16_t> TypeOfCell(const QString& cell) {
  const QString name = cell.trimmed();
  for (std::int16_t type = 0; type < kTypeNames; ++type) {
    if (name.compare(Text(kFirstTypeName + type), Qt::CaseInsensitive) == 0) return type;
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
