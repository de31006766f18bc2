#pragma once

#include <gtest/gtest.h>

#include "tests/frame/QtPrinters.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>

#include "host/api/Handles.h"
#include "rowkeeper/RowkeeperState.h"

namespace dvn::rowkeeper::testing {

// A model row as loading reads it from a master.
struct Row {
  QString rowName;
  QString label;
  int type = 0;
  QString value;
  QString format;
  QString prompt;
};

// Texts loaded, message boxes answered OK and kept, an in-process host for the samples, the
// user's profile in a folder of the test's own, and a check that no window is left behind.
class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the user's separators to the profile and starts the host anew on it.
  void useSeparators(const QString& list, const QString& decimal);
  // Adds a master with its rows to the model, as loading would.
  void addMaster(const QString& name, const std::vector<Row>& rows);
  CPropertyDef* def(const QString& rowName) { return state.AllPropDefs().Item(rowName); }
  // The action of the master's binding to the definition; -1 when it has none.
  int action(const QString& master, const QString& rowName);

  // Runs `action` on the next modal window named `name` once it is shown; fails the test when
  // another one shows first.
  static void whenShown(const QString& name, std::function<void(QWidget&)> action);
  static void showActive(QWidget& window);
  template <class T>
  static T* child(QWidget& window, const QString& name) {
    auto* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  // Replaces the text of a box (line edit, editable combo, plain text) by typing into it.
  static void typeInto(QWidget& window, const QString& name, const QString& text);
  // Types, then leaves the box with Tab.
  static void typeAndLeave(QWidget& window, const QString& name, const QString& text);
  static void click(QWidget& window, const QString& name);
  // Chooses the entry of that text in a combo box or list box, as a person would.
  static void choose(QWidget& window, const QString& name, const QString& text);
  static void chooseTab(QWidget& window, int tab);

  // The first message shown since the last call; empty when none was.
  QString takeMessage() { return messages.isEmpty() ? QString() : messages.takeFirst(); }

  RowkeeperState state;
  api::ApplicationPtr app;
  QStringList messages;

 private:
  QTemporaryDir m_config;
  int m_windowsBefore = 0;
};

}  // namespace dvn::rowkeeper::testing
