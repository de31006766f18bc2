/*
 * Starts the wizard on a host found over the bus, or on the in-process engine when the switches
 * ask for it. The locator has to be in place before frame::Main runs, and the engine's document is
 * saved after it.
 */
#include <QApplication>
#include <memory>
#include <optional>

#include "apps/stackwell/EngineHost.h"
#include "frame/CommandLineHelp.h"
#include "frame/Wizard.h"
#include "host/bus/proxy/BusLocator.h"
#include "stackwell/Stackwell.h"

int main(int argc, char** argv) {
  const dvn::frame::ProgramUsage usage{
      "stackwell", "Turns the shapes you select in Drawvane into stackable and extendable shapes.",
      ""};
  if (const std::optional<int> answered = dvn::frame::AnswerHelpOrVersion(argc, argv, usage))
    return *answered;
  QApplication app(argc, argv);
  QStringList arguments = app.arguments().mid(1);
  dvn::stackwell::EngineHost engine(arguments);
  if (!engine.requested())
    dvn::api::SetLocator(std::make_shared<dvn::bus::BusLocator>());
  else if (!engine.install())
    return 2;
  dvn::stackwell::Stackwell program;
  const int code = dvn::frame::Main(program, arguments);
  // A failed save gives 1, even when the wizard itself succeeded.
  return engine.save() ? code : 1;
}
