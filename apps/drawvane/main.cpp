/*
 * Parses the command line, picks the kind of Qt application and hands over to RunHost, whose
 * result is the exit code. Bad options end with 2, and help or version with 0, before any Qt
 * application exists, so neither needs a display.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>
#include <memory>

#include "apps/drawvane/DisplayCheck.h"
#include "apps/drawvane/HostOptions.h"
#include "apps/drawvane/HostRun.h"

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  QString error;
  const auto options = dvn::host::ParseHostOptions(arguments, error);
  if (!options) {
    QTextStream(stderr) << "drawvane: " << error << "\n";
    return 2;
  }
  if (options->help || options->version) {
    QTextStream(stdout) << (options->help ? dvn::host::HostUsage()
                                          : QStringLiteral("drawvane " DVN_VERSION "\n"));
    return 0;
  }
  // A headless host that can reach a display may be asked for a window later.
  const bool gui = !options->headless || dvn::host::DisplayReachable();
  // QApplication needs a display, QCoreApplication does not. The object must outlive RunHost.
  const std::unique_ptr<QCoreApplication> app =
      gui ? std::make_unique<QApplication>(argc, argv)
          : std::make_unique<QCoreApplication>(argc, argv);
  QCoreApplication::setApplicationVersion(QStringLiteral(DVN_VERSION));
  return dvn::host::RunHost(*options);
}
