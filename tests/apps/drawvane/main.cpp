#include <gtest/gtest.h>

#include <QApplication>

// The widget tests run on the offscreen platform unless told otherwise (the screenshots run on
// a virtual X display).
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
