#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>
#include <memory>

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
  const std::unique_ptr<QCoreApplication> app = options->headless
                                                    ? std::make_unique<QCoreApplication>(argc, argv)
                                                    : std::make_unique<QApplication>(argc, argv);
  return dvn::host::RunHost(*options);
}
