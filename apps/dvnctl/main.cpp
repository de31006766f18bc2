#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <iostream>
#include <memory>

#include "apps/dvnctl/Cli.h"
#include "apps/dvnctl/LaunchCommand.h"
#include "host/api/HostError.h"
#include "host/api/Locator.h"
#include "host/bus/proxy/BusLocator.h"

namespace {

// The host is found on the session bus: without one, that is what the user needs to hear.
class SessionBusLocator : public dvn::bus::BusLocator {
 public:
  dvn::api::ApplicationPtr Attach() override {
    if (!QDBusConnection::sessionBus().isConnected()) {
      throw dvn::api::HostError(
          dvn::api::ErrorCode::Disconnected,
          "no session bus to find a Drawvane host on (" +
              QDBusConnection::sessionBus().lastError().message().toStdString() + ")");
    }
    return BusLocator::Attach();
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // the bus connection needs one
  dvn::api::SetLocator(std::make_shared<SessionBusLocator>());
  const dvn::dvnctl::Command extra[] = {dvn::dvnctl::LaunchCommand()};
  return dvn::dvnctl::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                          extra);
}
