/*
 * Turns script text into commands line by line. Each line is split into words, the first being the
 * verb; the number of arguments is checked against a table, and some verbs have the form of their
 * arguments checked as well. The first bad line discards the commands read so far and yields an
 * error, so a result never holds both commands and an error.
 */
#include <QRegularExpression>
#include <map>
#include <optional>

#include "frame/UiScript.h"

namespace dvn::frame {
namespace {

struct Arity {
  int least = 0;
  int most = 0;  // -1 for no limit
};

// A verb listed here reaches the script's player, whose last branch treats what it has not
// recognised as select. A new verb therefore needs its own branch there.
const std::map<QString, Arity>& verbs() {
  static const std::map<QString, Arity> table = {
      {"page", {1, 1}},   {"click", {1, 1}},   {"dblclick", {1, 1}}, {"type", {2, 2}},
      {"select", {2, 2}}, {"message", {2, 2}}, {"file", {1, 1}},     {"close", {0, 0}},
      {"host", {1, -1}},  {"wait", {1, 1}},    {"choose", {2, -1}},  {"tab", {2, 2}},
  };
  return table;
}

QChar unescaped(QChar c) {
  if (c == 'n') return '\n';
  if (c == 'r') return '\r';
  return c;
}

// Splits a line into words; a word in double quotes may hold blanks and \n, \r, \", \\ escapes.
std::optional<QStringList> splitWords(const QString& line, QString& error) {
  QStringList words;
  qsizetype i = 0;
  while (i < line.size()) {
    if (line[i].isSpace()) {
      ++i;
    } else if (line[i] == '#') {
      // A # starts a comment only where a word could start: a#b is one word.
      break;
    } else if (line[i] == '"') {
      QString word;
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        // The character after a backslash is consumed with it, so \" does not close the word.
        word += line[i] == '\\' && i + 1 < line.size() ? unescaped(line[++i]) : line[i];
      }
      if (i >= line.size()) {
        error = "a quoted argument is not closed";
        return std::nullopt;
      }
      ++i;
      // An empty pair of quotes still counts as a word, which lets type pass an empty text.
      words << word;
    } else {
      const qsizetype start = i;
      while (i < line.size() && !line[i].isSpace()) ++i;
      words << line.mid(start, i - start);
    }
  }
  return words;
}

// Indexes the arguments without bounds checks, so it may run only after checkCommand has verified
// their number.
QString checkArguments(const UiCommand& command) {
  static const QRegularExpression indexList("^(none|\\d+(,\\d+)*)$");
  static const QRegularExpression answer("^(ok|cancel|yes|no)$",
                                         QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression milliseconds("^\\d+$");
  const QStringList& args = command.args;
  if (command.verb == "select" && !indexList.match(args[1]).hasMatch()) {
    return "select needs 0-based indexes such as 0,2 or none";
  }
  if (command.verb == "message" && !answer.match(args[1]).hasMatch()) {
    return "message answers OK, Cancel, Yes or No";
  }
  if (command.verb == "host" && args[0] != "select") return "host knows only: host select SHAPE...";
  if (command.verb == "wait" && !milliseconds.match(args[0]).hasMatch()) {
    return "wait needs milliseconds";
  }
  return QString();
}

QString checkCommand(const UiCommand& command) {
  const auto verb = verbs().find(command.verb);
  if (verb == verbs().end()) return QString("unknown command \"%1\"").arg(command.verb);
  const int count = static_cast<int>(command.args.size());
  const Arity arity = verb->second;
  if (count < arity.least || (arity.most >= 0 && count > arity.most)) {
    return QString("%1 takes %2 argument(s), found %3")
        .arg(command.verb)
        .arg(arity.least == arity.most ? QString::number(arity.least)
                                       : QString("at least %1").arg(arity.least))
        .arg(count);
  }
  return checkArguments(command);
}

}  // namespace

UiScriptText ParseUiScript(const QString& text) {
  UiScriptText script;
  const QStringList lines = text.split('\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const int lineNumber = static_cast<int>(i) + 1;
    QString error;
    const std::optional<QStringList> words = splitWords(lines[i], error);
    // A blank or comment line gives an empty list and is skipped, though it still counts in the
    // line numbers. An unclosed quote gives no list at all, and its error is handled below.
    if (words && words->isEmpty()) continue;
    UiCommand command;
    command.line = lineNumber;
    if (words) {
      command.verb = words->first();
      command.args = words->mid(1);
      error = checkCommand(command);
    }
    if (!error.isEmpty()) {
      script.commands.clear();
      script.error = QString("line %1: %2").arg(lineNumber).arg(error);
      return script;
    }
    script.commands.push_back(command);
  }
  return script;
}

}  // namespace dvn::frame
