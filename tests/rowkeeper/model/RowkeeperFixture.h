#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "host/api/Handles.h"
#include "rowkeeper/LoadProgress.h"
#include "rowkeeper/RowkeeperState.h"

namespace dvn::rowkeeper::testing {

// The loading window as the steps see it, keeping what they showed.
class RecordingProgress : public LoadProgress {
 public:
  void show() override { shown = true; }
  void close() override { shown = false; }
  QString label() const override { return m_label; }
  void setLabel(const QString& text) override {
    m_label = text;
    labels << text;
  }
  void setRange(int top) override { maximum = top; }
  void setValue(int at) override { value = at; }

  bool shown = false;
  int maximum = 0;
  int value = 0;
  QStringList labels;

 private:
  QString m_label;
};

// A property row as the master holds it: the formulas of cells 0 to 7.
using Row = std::vector<std::string>;
// Every master's rows by row name, master by master.
using Rows = std::map<std::string, std::map<std::string, Row>>;

// A fresh in-process host installed as the program's host, a private configuration folder,
// and every message box recorded and answered from a queue (OK when it is empty).
class RowkeeperTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A copy of the sample stencil in the test's folder.
  QString sampleCopy(const QString& name = "sample.dvs");
  // Opens `path` as the settings say and loads every master's definitions.
  bool load(const QString& path, bool modifyOriginal = true);
  bool apply();
  // Saves the work document as `path` and reads it back in a host of its own.
  Rows savedRows(const QString& path);
  static Rows RowsOf(const api::DocumentPtr& doc);

  void answerNext(std::int16_t answer) { m_answers.push_back(answer); }
  QStringList messages() const;

  QTemporaryDir folder;
  api::ApplicationPtr app;
  RowkeeperState state;
  RecordingProgress progress;

 private:
  QByteArray m_savedConfig;
  std::deque<std::int16_t> m_answers;
};

}  // namespace dvn::rowkeeper::testing
