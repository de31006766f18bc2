#include "host/model/Engine.h"

#include "host/model/Host.h"
#include "host/model/HostObjects.h"

namespace dvn::model {

api::ApplicationPtr CreateApplication(EngineOptions options) {
  return detail::makeApplication(std::make_shared<detail::Host>(options.locale));
}

}  // namespace dvn::model
