#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "host/api/Handles.h"
#include "host/formula/Locale.h"
#include "stackwell/StackwellState.h"
#include "stackwell/build/Progress.h"

namespace dvn::stackwell::testing {

// The progress bar as the progress page keeps it; `onValue` sees every new value.
class RecordingProgress : public Progress {
 public:
  void setMaximum(int value) override { maximum = value; }
  double value() const override { return m_value; }
  void setValue(double value) override {
    m_value = value;
    if (onValue) onValue(value);
  }

  int maximum = 0;
  std::function<void(double)> onValue;

 private:
  double m_value = 0;
};

// A fresh in-process host holding one empty drawing, installed as the program's host; the
// user's separators in a private profile; every message box answered with OK and recorded.
class BuildTest : public ::testing::Test {
 protected:
  explicit BuildTest(formula::Locale locale = {}) : m_locale(locale) {}
  void SetUp() override;
  void TearDown() override;

  api::ShapePtr drawRectangle(double x1, double y1, double x2, double y2);
  // Records the shape as the stack's source, as the selection page does.
  void selectSource(const api::ShapePtr& shape);
  bool buildStack();
  bool buildExtendable();
  // The texts of the message boxes shown so far.
  std::vector<QString> messages() const;
  // Runs `action` when the program next yields to the message loop.
  void atNextYield(std::function<void()> action);

  api::ApplicationPtr app;
  api::WindowPtr window;
  api::PagePtr page;
  StackwellState state;
  RecordingProgress progress;

 private:
  formula::Locale m_locale;
  QTemporaryDir m_config;
};

double ValueOf(const api::ShapePtr& shape, const std::string& cell);
std::string FormulaOf(const api::ShapePtr& shape, const std::string& cell);
void SetFormula(const api::ShapePtr& shape, const std::string& cell, const std::string& formula);
// The members of a group or the shapes of a page, bottom first.
std::vector<api::ShapePtr> MembersOf(const api::ShapePtr& group);
std::vector<api::ShapePtr> ShapesOf(const api::PagePtr& page);
// The page's topmost shape: the group a build has made.
api::ShapePtr TopShape(const api::PagePtr& page);

// A member's edges inside its group, from its pin, local pin and size.
struct Box {
  double left = 0;
  double bottom = 0;
  double width = 0;
  double height = 0;
  double right() const { return left + width; }
  double top() const { return bottom + height; }
};
Box BoxOf(const api::ShapePtr& shape);

}  // namespace dvn::stackwell::testing
