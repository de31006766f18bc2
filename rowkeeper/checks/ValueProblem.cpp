/*
 * Tests a definition's default value in stages and returns the text of the first problem found. An
 * empty value passes at once; then come membership in a fixed list, whether the type can read the
 * value, and, for types that are neither lists nor currency, a trial display in the definition's
 * format.
 */
#include "rowkeeper/checks/ValueProblem.h"

#include "frame/dvnLocal.h"
#include "frame/dvnreg.h"
#include "rowkeeper/CPropertyDef.h"
#include "rowkeeper/Texts.h"
#include "rowkeeper/formats/FormatTables.h"
#include "rowkeeper/formats/ListItems.h"
#include "rowkeeper/formats/Sample.h"
#include "rowkeeper/formats/ValueText.h"

namespace dvn::rowkeeper {
namespace {

constexpr int kValueRefused = 20;
constexpr int kTrue = 285;
constexpr int kFalse = 286;

// The size test keeps a lone quote mark from counting as both the opening and the closing one.
QString Unquoted(const QString& item) {
  if (item.size() >= 2 && item.front() == '"' && item.back() == '"')
    return item.mid(1, item.size() - 2);
  return item;
}

// An item written as "Red" with its quotes matches the value with or without them; letter case
// must agree.
bool IsListItem(const QString& value, const QString& format) {
  for (const QString& item : SplitList(format)) {
    if (item == value || Unquoted(item) == value) return true;
  }
  return false;
}

// Only the two words count, in any letter case, so a Boolean value of "1" is refused.
bool ReadsAsTruth(const QString& value) {
  const QString trimmed = value.trimmed();
  return trimmed.compare(Text(kTrue), Qt::CaseInsensitive) == 0 ||
         trimmed.compare(Text(kFalse), Qt::CaseInsensitive) == 0;
}

bool TypeReads(std::int16_t type, const QString& value) {
  switch (type) {
    case proptype::Number:
      return ReadsAsNumber(value, frame::UserSeparators());
    case proptype::Boolean:
      return ReadsAsTruth(value);
    case proptype::DateTime:
      return ReadsAsDate(value);
    default:
      return true;
  }
}

}  // namespace

std::optional<QString> ValueProblem(const CPropertyDef& def) {
  const QString value = def.Value().toText();
  if (value.isEmpty()) return std::nullopt;
  if (def.PropType == proptype::FixedList && !IsListItem(value, def.Format)) {
    return QStringLiteral("The default value \"%1\" is not one of the list items.").arg(value);
  }
  if (!TypeReads(def.PropType, value)) return Text(kValueRefused);
  // A currency's value is its formula; the host reads it when it is written.
  if (IsListType(def.PropType) || def.PropType == proptype::Currency) {
    return std::nullopt;
  }
  const int units = def.Units != 0 ? def.Units : units::None;
  const SampleRequest request{value, value, def.Format, units, def.PropType, QString()};
  if (!ComputeSample(frame::HostApp(), request, frame::UserSeparators()).error) return std::nullopt;
  // With the format "@" the message blames the value, otherwise the format. The format message is
  // empty until LoadTexts has run.
  return def.Format == "@" ? Text(kValueRefused) : LoadedTexts().formatRefused;
}

}  // namespace dvn::rowkeeper
