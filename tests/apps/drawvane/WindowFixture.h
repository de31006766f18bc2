#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "apps/drawvane/Canvas.h"
#include "apps/drawvane/Desktop.h"
#include "apps/drawvane/DocumentWindow.h"
#include "apps/drawvane/WindowedApplication.h"
#include "host/api/Handles.h"
#include "host/render/Scene.h"

namespace dvn::host::testing {

// An in-process engine with one new drawing, shown in its window as the host shows it.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Reads the engine again, as after a call over the bus.
  void refresh();
  DocumentWindow* window() const;
  Canvas* canvas() const;
  // A page point as the canvas shows it.
  QPoint at(double x, double y) const;
  QPoint centreOf(const api::ShapePtr& shape) const;

  void click(QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Answers the next modal message box with `button` once it shows.
  void answerNextBox(int button);

  // The names of the engine window's selection, and of the canvas's.
  std::vector<std::string> selected() const;
  std::vector<std::string> shownSelected() const;
  double cell(const api::ShapePtr& shape, const std::string& name) const;
  // The outline the canvas shows for a shape on the page.
  render::Outline outlineOf(const api::ShapePtr& shape) const;

  QTemporaryDir config;
  api::ApplicationPtr engine;
  std::shared_ptr<WindowedApplication> app;
  std::unique_ptr<Desktop> desktop;
  api::DocumentPtr document;
  api::PagePtr page;
  api::WindowPtr engineWindow;
};

}  // namespace dvn::host::testing
