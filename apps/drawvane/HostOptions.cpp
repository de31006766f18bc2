/*
 * Reads the command line in one pass from left to right, filling a HostOptions with flags and
 * files, and holds the text that --help prints.
 */
#include "apps/drawvane/HostOptions.h"

namespace dvn::host {

std::optional<HostOptions> ParseHostOptions(const QStringList& arguments, QString& error) {
  HostOptions options;
  bool onlyFiles = false;
  for (const QString& argument : arguments) {
    // After "--" each argument is a file, even with a leading dash: "-- --help" gives one file
    // named "--help" and leaves help false. A lone "-" before it counts as an unknown option.
    if (onlyFiles || !argument.startsWith(QLatin1Char('-'))) {
      options.files.append(argument);
    } else if (argument == QLatin1String("--")) {
      onlyFiles = true;
    } else if (argument == QLatin1String("--headless")) {
      options.headless = true;
    } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
      options.help = true;
    } else if (argument == QLatin1String("--version")) {
      options.version = true;
    } else {
      // The first unknown option ends the pass, and the flags and files gathered so far are
      // dropped.
      error =
          QStringLiteral("unknown option %1; usage: drawvane [--headless] [FILE...]").arg(argument);
      return std::nullopt;
    }
  }
  return options;
}

QString HostUsage() {
  return QStringLiteral(
      "usage: drawvane [--headless] [FILE...]\n"
      "Opens the drawings (.dvg) and stencils (.dvs) in the drawing editor and serves them to\n"
      "add-ons on the session bus. When a host already runs, hands it the files and brings its\n"
      "window to the front.\n"
      "\n"
      "  --headless  serve the bus without a window\n"
      "  --help      show this text\n"
      "  --version   show the version\n");
}

}  // namespace dvn::host
