#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "host/api/Locator.h"

namespace dvn::bus {

// Finds the host on the session bus, or starts the drawvane program and waits until it serves.
class BusLocator : public api::Locator {
 public:
  api::ApplicationPtr Attach() override;
  api::ApplicationPtr Create() override;
};

// The host's arguments: its window when the environment has a display, else --headless.
QStringList HostArguments(const QProcessEnvironment& environment);
// The program `name` in `directory`, else on the PATH; empty when neither has it.
QString FindProgram(const QString& name, const QString& directory);
// drawvane beside the program in `programDirectory`, else on the PATH.
QString HostProgram(const QString& programDirectory);

}  // namespace dvn::bus
