#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "host/api/Handles.h"
#include "rowkeeper/RowkeeperState.h"
#include "tests/frame/Messages.h"
#include "tests/frame/PageDriver.h"

namespace dvn::rowkeeper::testing {

using frame::testing::Messages;

// Loads the texts, answers message boxes, gives the settings a fresh folder, runs an in-process
// host with nothing open, and checks that a test leaves no window behind.
class PageTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void showActive(QWidget& page);
  template <class T>
  static T* child(QWidget& page, const QString& name) {
    auto* found = page.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  static void click(QWidget& page, const QString& control);
  static void typeInto(QWidget& page, const QString& box, const QString& text);
  // The name of the picture Image1 shows.
  static QString picture(QWidget& page);

  // A new in-process host with nothing open, found by the program from now on.
  void freshHost();
  // A copy of the sample stencil (or of `sample`) in the test's folder, opened in the host when
  // `open`.
  QString sampleCopy(bool open, const QString& sample = DVN_SAMPLE_STENCIL);
  // The folder of the user's settings.
  QString settingsFolder() const;

  RowkeeperState state;
  Messages* messages = nullptr;
  api::ApplicationPtr app;
  std::unique_ptr<QTemporaryDir> folder;

 private:
  int m_windowsBefore = 0;
};

using frame::testing::PageDriver;

}  // namespace dvn::rowkeeper::testing
