#include "apps/drawvane/HostOptions.h"

namespace dvn::host {

std::optional<HostOptions> ParseHostOptions(const QStringList& arguments, QString& error) {
  HostOptions options;
  bool onlyFiles = false;
  for (const QString& argument : arguments) {
    if (onlyFiles || !argument.startsWith(QLatin1Char('-'))) {
      options.files.append(argument);
    } else if (argument == QLatin1String("--")) {
      onlyFiles = true;
    } else if (argument == QLatin1String("--headless")) {
      options.headless = true;
    } else {
      error =
          QStringLiteral("unknown option %1; usage: drawvane [--headless] [FILE...]").arg(argument);
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace dvn::host
