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
// drawvane beside `programDirectory`, else on the PATH; empty when neither has it.
QString HostProgram(const QString& programDirectory);

}  // namespace dvn::bus
