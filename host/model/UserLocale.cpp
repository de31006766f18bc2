#include <cstdlib>
#include <fstream>
#include <string>

#include "host/model/Engine.h"

namespace dvn::model {
namespace {

std::string trimmed(const std::string& text) {
  std::size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return {};
  std::size_t end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

std::string profilePath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && *config) return std::string(config) + "/drawvane/profile.ini";
  const char* home = std::getenv("HOME");
  if (!home || !*home) return {};
  return std::string(home) + "/.config/drawvane/profile.ini";
}

}  // namespace

formula::Locale ReadUserLocale() {
  formula::Locale locale;
  std::string path = profilePath();
  if (path.empty()) return locale;
  std::ifstream in(path);
  std::string line;
  bool inIntl = false;
  while (std::getline(in, line)) {
    line = trimmed(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[') {
      inIntl = line == "[Intl]";
      continue;
    }
    std::size_t equals = line.find('=');
    if (!inIntl || equals == std::string::npos) continue;
    std::string key = trimmed(line.substr(0, equals));
    std::string value = trimmed(line.substr(equals + 1));
    if (value.empty()) continue;
    if (key == "sList") locale.listSeparator = value[0];
    if (key == "sDecimal") locale.decimalSymbol = value[0];
  }
  return locale;
}

}  // namespace dvn::model
