#pragma once

#include "host/api/Handles.h"
#include "host/formula/Locale.h"

namespace dvn::model {

struct EngineOptions {
  formula::Locale locale;  // the user's separators
};

// The in-process host: an application with no documents open.
api::ApplicationPtr CreateApplication(EngineOptions options = {});

// The separators of the user's profile: $XDG_CONFIG_HOME (default ~/.config)/drawvane/profile.ini,
// section [Intl], keys sList and sDecimal (first character each); ',' and '.' when unset or
// unreadable.
formula::Locale ReadUserLocale();

}  // namespace dvn::model
