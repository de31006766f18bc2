/*
 * Chooses between the table commands and the wizard before Qt starts, because the two create
 * different application objects. Help and version are answered first, without either. Both paths
 * then keep one order: the engine switches are taken out of the arguments, a locator is installed,
 * the program runs, and the document is saved.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>
#include <memory>
#include <optional>

#include "apps/stackwell/EngineHost.h"
#include "frame/CommandLineHelp.h"
#include "frame/Wizard.h"
#include "host/bus/proxy/BusLocator.h"
#include "rowkeeper/Rowkeeper.h"
#include "rowkeeper/table/TableCommand.h"

namespace {

// Finds the host as the wizard does, or the in-process one the test switches ask for.
bool InstallHost(dvn::stackwell::EngineHost& engine) {
  if (engine.requested()) return engine.install();
  // This only installs the locator and does not attach, so a host that is not running is not
  // noticed here.
  dvn::api::SetLocator(std::make_shared<dvn::bus::BusLocator>());
  return true;
}

// The table commands need no display: no pages are shown.
int RunTableCommand(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList arguments = app.arguments().mid(1);
  dvn::stackwell::EngineHost engine(arguments);
  // Exit code 2 means the engine's file could not be opened, and nothing has run yet.
  if (!InstallHost(engine)) return 2;
  QTextStream out(stdout);
  QTextStream err(stderr);
  const int code = dvn::rowkeeper::RunTableCommand(arguments, out, err);
  // The save is tried whatever the command returned, and a failed save replaces its code with 1.
  return engine.save() ? code : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const dvn::frame::ProgramUsage usage{
      "rowkeeper",
      "Adds, edits and removes the custom properties of the master shapes of a Drawvane stencil "
      "or drawing.",
      "  --export STENCIL FILE.csv           write the definitions of every master as a table\n"
      "  --import STENCIL FILE.csv           make the masters hold what the table says, and save\n"
      "  --import STENCIL FILE.csv --dry-run list the changes and the checks, apply nothing\n"
      "  --import ... --update-placed        also update the shapes placed from the edited\n"
      "                                      masters in open drawings (left open, not saved);\n"
      "                                      with --dry-run, count them and list their checks\n"};
  if (const std::optional<int> answered = dvn::frame::AnswerHelpOrVersion(argc, argv, usage))
    return *answered;
  QStringList raw;
  // The arguments are read straight from argv because app.arguments() needs an application object,
  // and which kind to create depends on them.
  for (int i = 1; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
  if (dvn::rowkeeper::IsTableCommand(raw)) return RunTableCommand(argc, argv);
  QApplication app(argc, argv);
  // The list is taken again from the application, since QApplication removes the options it
  // handles itself, such as -style.
  QStringList arguments = app.arguments().mid(1);
  dvn::stackwell::EngineHost engine(arguments);
  if (!InstallHost(engine)) return 2;
  dvn::rowkeeper::Rowkeeper program;
  const int code = dvn::frame::Main(program, arguments);
  return engine.save() ? code : 1;
}
