#pragma once

#include <QHash>
#include <QString>
#include <optional>

// The user's profile file, shared with the host: $XDG_CONFIG_HOME/drawvane/profile.ini.
namespace dvn::frame {

// The keys of one section; key lookups ignore letter case.
class ProfileSection {
 public:
  void set(const QString& key, const QString& value) { m_values.insert(key.toLower(), value); }
  QString value(const QString& key) const { return m_values.value(key.toLower()); }

 private:
  QHash<QString, QString> m_values;
};

QString UserProfilePath();
// The section's keys; empty when the file or section is missing, nothing when unreadable.
std::optional<ProfileSection> ReadProfileSection(const QString& path, const QString& section);

}  // namespace dvn::frame
