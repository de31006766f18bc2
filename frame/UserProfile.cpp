/*
 * Locates the user's profile file and reads one section of it, line by line.
 */
#include "frame/UserProfile.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace dvn::frame {
namespace {

// Profile values are plain text: QSettings would read "sList=," as a list of two empty values.
QString unquoted(const QString& value) {
  // The size test keeps a lone quote, which is both first and last character, from being stripped.
  if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
    return value.mid(1, value.size() - 2);
  }
  return value;
}

}  // namespace

QString UserProfilePath() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty()) base = QDir::homePath() + "/.config";
  return base + "/drawvane/profile.ini";
}

std::optional<ProfileSection> ReadProfileSection(const QString& path, const QString& section) {
  ProfileSection keys;
  QFile file(path);
  if (!file.exists()) return keys;
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
  QTextStream in(&file);
  bool inSection = false;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.startsWith('[') && line.endsWith(']')) {
      inSection = line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
      continue;
    }
    const qsizetype equals = line.indexOf('=');
    // Lines without an equals sign, or with nothing before it, are ignored.
    if (!inSection || equals <= 0 || line.startsWith(';')) continue;
    // Only the first equals sign separates: a=b=c gives key a the value b=c. A repeated key keeps
    // its last value, also when the section itself occurs twice.
    keys.set(line.left(equals).trimmed(), unquoted(line.mid(equals + 1).trimmed()));
  }
  return keys;
}

}  // namespace dvn::frame
