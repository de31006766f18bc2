/*
 * Converts formulas between the universal separators, comma and point, and the user's own.
 * ReadSeparators() loads the user's pair into the frame's state and notes whether it equals the
 * universal one, in which case formulas pass through unchanged. Text inside double quotes is
 * copied as it stands in both directions.
 */
#include "frame/dvnLocal.h"

#include "frame/FrameContext.h"
#include "host/model/UserLocale.h"

namespace dvn::frame {
namespace {

constexpr std::int16_t kTrue = -1;
const QString kOperators = "(*+-/<=>^";

// The separators' part of the frame's state.
struct SeparatorState {
  Separators universal;
  Separators user;
  std::int16_t usesUniversal = 0;
};

SeparatorState& separatorState() {
  return FrameContext::current().part<SeparatorState>();
}

bool sameAsUniversal(const Separators& separators) {
  const Separators& universal = UniversalSeparators();
  return separators.listSeparator == universal.listSeparator &&
         separators.decimalSymbol == universal.decimalSymbol;
}

}  // namespace

Separators& UniversalSeparators() {
  return separatorState().universal;
}

Separators& UserSeparators() {
  return separatorState().user;
}

std::int16_t& UsesUniversalSeparators() {
  return separatorState().usesUniversal;
}

std::int16_t ReadSeparators() {
  UsesUniversalSeparators() = 0;
  const model::ProfileLocale profile = model::ReadUserProfile();
  // On failure the user's separators keep their earlier values, which are comma and point at
  // first.
  if (!profile.readable) return 1;
  Separators& user = UserSeparators();
  user.listSeparator = QChar::fromLatin1(profile.locale.listSeparator);
  user.decimalSymbol = QChar::fromLatin1(profile.locale.decimalSymbol);
  if (sameAsUniversal(user)) UsesUniversalSeparators() = kTrue;
  return 0;
}

QString LocaliseFormula(const QString& formula) {
  if (UsesUniversalSeparators() == kTrue) return formula;
  QString result;
  bool inQuotes = false;
  for (const QChar c : formula) {
    // A doubled quote inside a string flips the flag twice, so it ends up unchanged.
    if (c == '"') inQuotes = !inQuotes;
    if (c == ',' && !inQuotes) {
      result += UserSeparators().listSeparator;
    } else {
      result += c;
    }
  }
  return result;
}

// With a semicolon as list separator and a comma as decimal symbol, MAX(1,5;2) becomes MAX(1.5,2).
// The list separator is tested first, so it wins if both symbols are the same.
QString DelocaliseFormula(const QString& formula) {
  const Separators& user = UserSeparators();
  if (sameAsUniversal(user)) return formula;
  QString result;
  bool inQuotes = false;
  for (int i = 0; i < formula.size(); ++i) {
    const QString c = formula.mid(i, 1);
    if (c == "\"") inQuotes = !inQuotes;
    if (!inQuotes && c == user.listSeparator) {
      result += ',';
    } else if (!inQuotes && c == user.decimalSymbol && IsNumberDecimal(i, formula)) {
      result += '.';
    } else {
      result += c;
    }
  }
  return result;
}

// Walks left over ASCII digits to what precedes them. In A1,5 that is a letter, so the comma is no
// decimal symbol; after an operator, a list separator or the start of the text it is one.
bool IsNumberDecimal(int position, const QString& formula) {
  for (int i = position - 1; i >= 0; --i) {
    const QChar c = formula[i];
    if (c.isDigit() && c.unicode() < 128) continue;
    return kOperators.contains(c) || QString(c) == UserSeparators().listSeparator;
  }
  return true;
}

}  // namespace dvn::frame
