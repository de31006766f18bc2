/*
 * Builds a host with the given locale, has it follow the user's profile if asked, and wraps it as
 * an application.
 */
#include "host/model/Engine.h"

#include "host/model/Host.h"
#include "host/model/HostObjects.h"

namespace dvn::model {

api::ApplicationPtr CreateApplication(EngineOptions options) {
  auto host = std::make_shared<detail::Host>(options.locale);
  if (options.followsUserProfile) host->followUserProfile();
  return detail::makeApplication(std::move(host));
}

}  // namespace dvn::model
