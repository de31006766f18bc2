/*
 * Finds the user's profile, reads the list separator and the decimal symbol from it, and refuses a
 * pair that could be confused with the rest of a formula. The readers build on one another: one
 * takes a path, the next takes the user's own path and reports refusals, and the last keeps just
 * the locale. The watch calls that last one when the file's stamp differs from the one it holds.
 */
#include "host/model/UserLocale.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>

#include "host/formula/Ascii.h"

namespace dvn::model {
namespace {

constexpr std::string_view kSection = "intl";
// Characters a formula is written with besides names and numbers.
constexpr std::string_view kFormulaCharacters = "\"'()!+-*/^&=<>%#:_[]{}$";

std::string trimmed(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  const std::size_t end = text.find_last_not_of(" \t\r");
  return std::string(text.substr(begin, end - begin + 1));
}

std::string lowered(std::string text) {
  for (char& c : text) c = formula::lowerAscii(c);
  return text;
}

std::string unquoted(const std::string& value) {
  // The size test keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// The values of the Intl keys, their quotes removed; nothing when a key is unset or empty.
struct IntlValues {
  std::optional<std::string> list;
  std::optional<std::string> decimal;
};

IntlValues readIntl(std::istream& in) {
  IntlValues values;
  std::string line;
  bool inSection = false;
  while (std::getline(in, line)) {
    line = trimmed(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      // Each header switches the section on or off, so keys under a second Intl header count too,
      // and a later value replaces an earlier one.
      inSection = lowered(trimmed(std::string_view(line).substr(1, line.size() - 2))) == kSection;
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!inSection || equals == std::string::npos || equals == 0) continue;
    const std::string key = lowered(trimmed(std::string_view(line).substr(0, equals)));
    // Blanks are trimmed before the quotes go, so blanks inside quotes survive: a value of " ;"
    // starts with a blank and is refused later.
    const std::string value = unquoted(trimmed(std::string_view(line).substr(equals + 1)));
    // Keeps the stored values non-empty, which the code that takes their first character relies
    // on.
    if (value.empty()) continue;
    if (key == "slist") values.list = value;
    if (key == "sdecimal") values.decimal = value;
  }
  return values;
}

// Whether the value's first character can be a separator: printable ASCII that no formula
// writes otherwise.
bool isSeparator(const std::string& value) {
  const auto c = static_cast<unsigned char>(value[0]);
  // Only the first byte is judged, so a multi-byte UTF-8 character is refused by its lead byte.
  if (c <= ' ' || c >= 0x7f || std::isalnum(c)) return false;
  return kFormulaCharacters.find(value[0]) == std::string_view::npos;
}

std::string quoted(const std::string& value) {
  return "\"" + value + "\"";
}

std::string refusalOf(const IntlValues& values, const formula::Locale& wanted) {
  const std::string list = values.list.value_or(",");
  const std::string decimal = values.decimal.value_or(".");
  // The pair is judged with defaults filled in: a profile that sets just sDecimal to a comma is
  // refused, because the list separator is then a comma too. Setting sList to a semicolon as well
  // makes it valid.
  const bool valid = isSeparator(list) && isSeparator(decimal) && wanted.listSeparator != '.' &&
                     wanted.listSeparator != wanted.decimalSymbol;
  if (valid) return {};
  return "the list separator " + quoted(list) + " and the decimal symbol " + quoted(decimal) +
         " cannot be told apart from a formula's other characters";
}

}  // namespace

std::string UserProfilePath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && *config) return std::string(config) + "/drawvane/profile.ini";
  const char* home = std::getenv("HOME");
  if (!home || !*home) return {};
  return std::string(home) + "/.config/drawvane/profile.ini";
}

ProfileLocale ReadProfileLocale(const std::string& path) {
  ProfileLocale result;
  struct stat info {};
  // Having no profile is not an error: the result stays readable and carries the default
  // separators.
  if (path.empty() || ::stat(path.c_str(), &info) != 0) return result;
  std::ifstream in(path);
  // Opening a directory for reading can succeed on Linux, so the stream's state alone does not
  // show that there is a file to read.
  if (!S_ISREG(info.st_mode) || !in) {
    result.readable = false;
    return result;
  }
  const IntlValues values = readIntl(in);
  formula::Locale wanted;
  if (values.list) wanted.listSeparator = (*values.list)[0];
  if (values.decimal) wanted.decimalSymbol = (*values.decimal)[0];
  result.refusal = refusalOf(values, wanted);
  if (result.refusal.empty()) result.locale = wanted;
  return result;
}

ProfileLocale ReadUserProfile() {
  // The last refusal seen, kept between calls so that the same text is not repeated. A read
  // without a refusal clears it, and the same mistake made again is then reported again.
  static std::string told;
  const std::string path = UserProfilePath();
  ProfileLocale read = ReadProfileLocale(path);
  if (!read.refusal.empty() && read.refusal != told) {
    std::cerr << path << ": " << read.refusal << "; the separators \",\" and \".\" apply\n";
  }
  told = read.refusal;
  return read;
}

formula::Locale ReadUserLocale() {
  return ReadUserProfile().locale;
}

bool UserLocaleWatch::Stamp::operator==(const Stamp& other) const {
  return path == other.path && exists == other.exists && device == other.device &&
         inode == other.inode && size == other.size && modified.tv_sec == other.modified.tv_sec &&
         modified.tv_nsec == other.modified.tv_nsec;
}

UserLocaleWatch::Stamp UserLocaleWatch::stampOf(const std::string& path) {
  Stamp stamp;
  stamp.path = path;
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0) return stamp;
  stamp.exists = true;
  stamp.device = info.st_dev;
  stamp.inode = info.st_ino;
  stamp.size = info.st_size;
  stamp.modified = info.st_mtim;
  return stamp;
}

// The result refers to the member, so a later call may change what an earlier caller still holds.
const formula::Locale& UserLocaleWatch::current() {
  // Taken before the file is read: if the profile changes during the read, the older stamp is kept
  // and the next call reads again.
  Stamp now = stampOf(UserProfilePath());
  if (m_read && now == m_stamp) return m_locale;
  m_locale = ReadUserLocale();
  m_stamp = std::move(now);
  m_read = true;
  return m_locale;
}

}  // namespace dvn::model
