#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

#include "stackwell/StackwellState.h"
#include "tests/frame/Messages.h"
#include "tests/frame/PageDriver.h"

class QLineEdit;

namespace dvn::stackwell::testing {

using frame::testing::Messages;

// Loads the texts, answers message boxes, and checks that a test leaves no window behind.
class PageTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Shows the page and waits until it is the active window, so that focus moves as with a user.
  static void showActive(QWidget& page);
  template <class T>
  static T* child(QWidget& page, const QString& name) {
    auto* found = page.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  // Replaces the box's text by typing into it, then leaves it with Tab.
  static void typeAndLeave(QWidget& page, const QString& box, const QString& text);
  static void typeInto(QWidget& page, const QString& box, const QString& text);
  static void click(QWidget& page, const QString& control);

  StackwellState state;
  Messages* messages = nullptr;

 private:
  int m_windowsBefore = 0;
};

using frame::testing::PageDriver;

}  // namespace dvn::stackwell::testing
