#pragma once

#include "host/api/Handles.h"
#include "host/formula/Locale.h"
#include "host/model/UserLocale.h"

namespace dvn::model {

struct EngineOptions {
  formula::Locale locale;           // the user's separators
  bool followsUserProfile = false;  // instead, those of the user's profile as it changes
};

// The options of a host whose separators follow the user's profile.
inline EngineOptions FollowingTheUserProfile() {
  EngineOptions options;
  options.followsUserProfile = true;
  return options;
}

// The in-process host: an application with no documents open.
api::ApplicationPtr CreateApplication(EngineOptions options = {});

}  // namespace dvn::model
