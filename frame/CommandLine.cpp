/*
 * Reads the command line a host starts a program with into HostLaunchInfo. SplitCommandLine cuts
 * the text at blanks outside quotes, SplitSwitches makes a key and value of each token, and
 * ParseHostCommandLine takes the handle from the first entry and the targets from the rest. Empty
 * text returns 0 and leaves the info alone; a bad handle or index returns 0 with Kind 0.
 */
#include <array>

#include "frame/dvnLocal.h"

namespace dvn::frame {
namespace {

constexpr std::int16_t kTrue = -1;

QString trimSpaces(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == ' ') ++first;
  while (last > first && text[last - 1] == ' ') --last;
  return text.mid(first, last - first);
}

enum Field { Doc, Page, Master, Shape, Style, FieldCount };

int fieldOf(const QString& key) {
  static const std::array<QString, FieldCount> keys = {"doc", "page", "master", "shape", "style"};
  for (int i = 0; i < FieldCount; ++i) {
    if (key.compare(keys[i], Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

// The field changes only on success: "40000" is beyond 16 bits, so it fails and the old value
// stays.
bool readIndex(const QString& value, std::int16_t& field) {
  bool ok = false;
  const short number = value.toShort(&ok);
  if (ok) field = number;
  return ok;
}

// The order of the tests decides: without a document the kind is 1 whatever else was given, and
// page with shape comes before master with shape.
std::int16_t kindOf(const std::array<bool, FieldCount>& seen) {
  if (!seen[Doc]) return 1;
  if (seen[Page] && seen[Shape]) return 2;
  if (seen[Master] && seen[Shape]) return 3;
  if (seen[Style]) return 4;
  return 1;
}

// Fills the fields from the switches after the first; false when an index is not a number.
bool readTargets(const std::vector<std::pair<QString, QString>>& table, HostLaunchInfo& info) {
  std::array<bool, FieldCount> seen{};
  for (std::size_t i = 1; i < table.size(); ++i) {
    const int field = fieldOf(table[i].first);
    // Unknown keys are passed over, and the first of a repeated key wins: "/page=2 /page=5" gives
    // page 2. A repeat is not even checked for being a number.
    if (field < 0 || seen[field]) continue;
    seen[field] = true;
    const QString& value = table[i].second;
    bool ok = true;
    if (field == Doc) ok = readIndex(value, info.DocIndex);
    if (field == Page) ok = readIndex(value, info.PageIndex);
    if (field == Master) ok = readIndex(value, info.MasterIndex);
    if (field == Shape || field == Style) info.TargetName = value;
    if (!ok) return false;
  }
  info.Kind = kindOf(seen);
  return true;
}

// The text inside one pair of enclosing double quotes; the text itself when it has none.
QString unquoted(const QString& text) {
  if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"')) {
    return text.mid(1, text.size() - 2);
  }
  return text;
}

}  // namespace

// In /a="x y" /b the blank after x is Inside and cuts nothing; the one after the closing quote
// ends the first token, and the slash after it starts the second.
QStringList SplitCommandLine(const QString& text) {
  const QString line = trimSpaces(text);
  if (line.isEmpty()) return {};
  enum class Quote { Outside, Inside, JustClosed };
  QStringList tokens;
  Quote quote = line[0] == '"' ? Quote::Inside : Quote::Outside;
  QChar previous = line[0];
  qsizetype start = 0;
  for (qsizetype i = 1; i < line.size(); ++i) {
    const QChar c = line[i];
    // The state changes before the tests below, so a token opening with a quote is already Inside
    // when its start is recorded.
    if (c == '"') quote = quote == Quote::Inside ? Quote::JustClosed : Quote::Inside;
    if (c == ' ' && quote != Quote::Inside) {
      // Only the first blank of a run ends a token, so several blanks make no empty tokens.
      if (previous != ' ') tokens << line.mid(start, i - start);
      quote = Quote::Outside;
    } else if (c != ' ' && previous == ' ' &&
               (quote == Quote::Outside || (c == '"' && quote == Quote::Inside))) {
      start = i;
    }
    previous = c;
  }
  // The trimmed line does not end in a blank, so the last token is still open here.
  tokens << line.mid(start);
  return tokens;
}

std::vector<std::pair<QString, QString>> SplitSwitches(const QString& text) {
  std::vector<std::pair<QString, QString>> table;
  // A blank keeps a token whole inside quotes: "/shape=Left end" or /shape="Left end".
  for (const QString& quoted : SplitCommandLine(text)) {
    const QString token = unquoted(quoted);
    const qsizetype equals = token.indexOf('=');
    // At least one character must stand between the slash and the equals sign; "/=x" is kept whole
    // as a key with an empty value.
    if (token.startsWith('/') && equals >= 2) {
      table.emplace_back(token.mid(1, equals - 1), unquoted(token.mid(equals + 1)));
    } else {
      table.emplace_back(token, QString());
    }
  }
  return table;
}

std::int16_t ParseHostCommandLine(const QString& text, HostLaunchInfo& info) {
  const std::vector<std::pair<QString, QString>> table = SplitSwitches(text);
  if (table.empty()) return 0;
  bool ok = false;
  // This key must match in case, unlike the later ones, and must come first.
  if (table[0].first == "drawvane") info.HostHandle = table[0].second.toInt(&ok);
  if (!ok || !readTargets(table, info)) {
    info.Kind = 0;
    return 0;
  }
  return kTrue;
}

}  // namespace dvn::frame
