#pragma once

#include <sys/stat.h>

#include <string>

#include "host/formula/Locale.h"

// The separators of the user's profile, read by one reader for the host and the wizards:
// $XDG_CONFIG_HOME (default ~/.config)/drawvane/profile.ini, section Intl, keys sList and
// sDecimal, section and keys without regard to letter case, a value's enclosing quotes removed,
// its first character used; ',' and '.' when unset.
namespace dvn::model {

std::string UserProfilePath();

struct ProfileLocale {
  formula::Locale locale;
  bool readable = true;  // false when the file is there but cannot be read
  std::string refusal;   // why the profile's separators were refused for the defaults
};

// Separators that are one character apart from everything a formula is written with: no
// letter, digit, blank, quote, operator or parenthesis, and the list separator neither '.' nor
// the decimal symbol. Others are refused and the defaults apply.
ProfileLocale ReadProfileLocale(const std::string& path);

// The user's profile; a refusal is told on stderr, once for each profile that has one.
ProfileLocale ReadUserProfile();
formula::Locale ReadUserLocale();

// The user's separators, read again whenever the profile changes.
class UserLocaleWatch {
 public:
  const formula::Locale& current();

 private:
  struct Stamp {
    std::string path;
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const Stamp& other) const;
  };
  static Stamp stampOf(const std::string& path);

  bool m_read = false;
  Stamp m_stamp;
  formula::Locale m_locale;
};

}  // namespace dvn::model
