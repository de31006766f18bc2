#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Unattended runs: a script of user actions played into the program's pages and message boxes.
namespace dvn::frame {

struct UiCommand {
  int line = 0;  // from 1
  QString verb;
  QStringList args;
};

struct UiScriptText {
  std::vector<UiCommand> commands;
  QString error;  // names the line; empty when the text parsed
};

// One command a line, '#' comments, double-quoted arguments with \n and \r escapes.
UiScriptText ParseUiScript(const QString& text);

class UiScript {
 public:
  // Reads the script and starts playing it once the event loop runs. A failing line prints its
  // message on stderr and ends the process with exit code 3. False when the file is unusable.
  static bool start(const QString& path);
  // True when no script runs or every line of it has run.
  static bool finished();
  // Ends the process with exit code 3 when the program ends before the script has.
  static void checkFinished();
};

}  // namespace dvn::frame
