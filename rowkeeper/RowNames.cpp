/*
 * Checks row names that were typed in and builds valid, unused ones from labels. MakeRowName
 * filters and shortens the label, then MakeUniqueRowName adds a counter until Taken finds no
 * match.
 */
#include "rowkeeper/RowNames.h"

#include "rowkeeper/CPropertyDefs.h"

namespace dvn::rowkeeper {
namespace {

const QString kAutomatic = QStringLiteral("(automatic)");
constexpr int kMaxRowName = 31;
// 28 characters plus a three-digit counter make the maximum of 31.
constexpr int kCounterRoom = 28;

// Original names count too, because a renamed row keeps its old name in the masters until the
// changes are written.
bool Taken(const CPropertyDefs& defs, const QString& name) {
  for (const auto& entry : defs) {
    if (entry.item->RowName().compare(name, Qt::CaseInsensitive) == 0 ||
        entry.item->OriginalRowName().compare(name, Qt::CaseInsensitive) == 0) {
      return true;
    }
  }
  return false;
}

// "Row009" becomes "Row010". Last characters that are not a number count as 0 and are replaced by
// "001".
QString NextCounter(const QString& name) {
  int counter = name.right(3).toInt() + 1;
  return name.left(name.size() - 3) + QString::number(counter).rightJustified(3, '0');
}

}  // namespace

bool IsRowNameCharacter(QChar c) {
  char16_t code = c.unicode();
  return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
         (code >= 'a' && code <= 'z') || code == '_' || (code >= 192 && code <= 255 && code != 247);
}

std::int16_t CheckRowName(const CPropertyDefs& defs, const QString& text) {
  if (text.isEmpty() || text == kAutomatic) return kRowNameAutomatic;
  for (QChar c : text) {
    if (!IsRowNameCharacter(c)) return kRowNameInvalid;
  }
  return Taken(defs, text) ? kRowNameInvalid : kRowNameValid;
}

// "Unit price (%)" gives "Unit_price_", and a label with no usable character gives "Row".
QString MakeRowName(const CPropertyDefs& defs, const QString& label) {
  QString name;
  for (QChar c : label) {
    if (c == ' ') c = '_';
    if (IsRowNameCharacter(c)) name.append(c);
  }
  if (name.isEmpty()) name = QStringLiteral("Row");
  if (name.size() > kMaxRowName) name.truncate(kMaxRowName);
  return MakeUniqueRowName(defs, name, false);
}

QString MakeUniqueRowName(const CPropertyDefs& defs, const QString& name, bool numbered) {
  QString candidate = name;
  while (Taken(defs, candidate)) {
    if (numbered) {
      candidate = NextCounter(candidate);
    } else {
      // If "Color" is taken, "Color000" is tried next, then "Color001".
      candidate = candidate.left(kCounterRoom) + QStringLiteral("000");
      numbered = true;
    }
  }
  return candidate;
}

}  // namespace dvn::rowkeeper
