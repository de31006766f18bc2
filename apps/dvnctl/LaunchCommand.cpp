/*
 * Supplies the launch command, which starts an add-on as a separate program and tells it, through
 * switches, which host, document, page and shape to work on. Launch checks the name, finds the
 * program, lets LaunchSwitches read the application's current state, and only then starts the
 * process. Each failure on the way is thrown as an InputError, or comes from the host calls
 * themselves.
 */
#include "apps/dvnctl/LaunchCommand.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include "apps/dvnctl/Arguments.h"
#include "apps/dvnctl/InputError.h"
#include "apps/dvnctl/Printable.h"
#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"
#include "host/bus/proxy/BusLocator.h"

namespace dvn::dvnctl {
namespace {

// The 1-based place of the item with `key` among `count` items; 0 when none has it.
template <class ItemAt>
int IndexOf(std::uint64_t key, int count, ItemAt itemAt) {
  for (int i = 1; i <= count; ++i) {
    if (itemAt(i)->Key() == key) return i;
  }
  return 0;
}

// Only a bare program name: the add-on must not be a path elsewhere or an option.
QString AddOnName(const std::string& word) {
  const QString name = QString::fromStdString(word);
  // A slash is refused anywhere, a dot or hyphen only in front: "tool" and "tool.sh" pass,
  // "./tool", "bin/tool" and "-tool" do not.
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')) ||
      name.startsWith(QLatin1Char('-'))) {
    throw InputError("an add-on is given by its program name alone: " + Quoted(word));
  }
  return name;
}

void Launch(Context& c, const std::vector<std::string>& words) {
  // Tested before the words are parsed, so a --file run gets this message even when the add-on
  // name is missing.
  if (c.target == Target::File)
    throw InputError("launch starts an add-on on the running host's drawing: it takes no --file");
  Arguments args(words, {}, {});
  args.expectCount(1, 1);
  const QString name = AddOnName(args.positional()[0]);
  const QString program = bus::FindProgram(name, QCoreApplication::applicationDirPath());
  if (program.isEmpty())
    throw InputError("no add-on " + Quoted(name.toStdString()) + " beside dvnctl");
  QStringList switches;
  // LaunchSwitches throws when no drawing is open, so in that case no process has been started.
  for (const std::string& word : LaunchSwitches(c.app))
    switches.append(QString::fromStdString(word));
  // The add-on runs on after dvnctl exits, and the result tells only whether it started. Switches
  // are passed as a list without a shell, so a shape name with spaces stays one argument.
  if (!QProcess::startDetached(program, switches)) {
    throw InputError("cannot start " + program.toStdString());
  }
}

}  // namespace

// This row is not in the built-in table; it is found only when the caller passes it among the
// extra commands.
Command LaunchCommand() {
  return Command{"launch", "ADDON", false, Launch};
}

std::vector<std::string> LaunchSwitches(api::Application& app) {
  const api::DocumentPtr document = app.ActiveDocument();
  const api::PagePtr page = app.ActivePage();
  if (!document || !page) throw InputError("no drawing is open");
  const api::DocumentsPtr documents = app.Documents();
  const api::PagesPtr pages = document->Pages();
  // Positions count from 1: with the second document and its first page active, the switches hold
  // /doc=2 and /page=1. The page is counted among the active document's pages.
  std::vector<std::string> switches{
      "/drawvane=" + std::to_string(app.WindowHandle32()),
      "/doc=" + std::to_string(IndexOf(document->Key(), documents->Count(),
                                       [&](int i) { return documents->Item(i); })),
      "/page=" + std::to_string(
                     IndexOf(page->Key(), pages->Count(), [&](int i) { return pages->Item(i); }))};
  const api::SelectionPtr selection = app.ActiveWindow()->Selection();
  if (selection->Count() == 1) switches.push_back("/shape=" + selection->Item(1)->Name());
  return switches;
}

}  // namespace dvn::dvnctl
