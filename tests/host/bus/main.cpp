#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "tests/host/bus/TestHost.h"

int main(int argc, char** argv) {
  // The hosts of one run put their sockets in a folder of the run's own, which goes with it.
  std::unique_ptr<QTemporaryDir> runtime;
  if (qEnvironmentVariableIsEmpty("DVN_TEST_RUNTIME")) {
    runtime = std::make_unique<QTemporaryDir>();
    qputenv("DVN_TEST_RUNTIME", runtime->path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime->path().toLocal8Bit());
  }
  QCoreApplication app(argc, argv);
  const int child = dvn::bus::test::RunChildMode(argc, argv);
  if (child >= 0) return child;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
