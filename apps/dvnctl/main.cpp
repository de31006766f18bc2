#include <QCoreApplication>
#include <iostream>
#include <memory>

#include "apps/dvnctl/Cli.h"
#include "apps/dvnctl/LaunchCommand.h"
#include "host/api/Locator.h"
#include "host/bus/proxy/BusLocator.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // the bus connection needs one
  dvn::api::SetLocator(std::make_shared<dvn::bus::BusLocator>());
  const dvn::dvnctl::Command extra[] = {dvn::dvnctl::LaunchCommand()};
  return dvn::dvnctl::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                          extra);
}
