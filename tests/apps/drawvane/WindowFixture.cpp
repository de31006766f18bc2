/*
 * Puts a real engine, a desktop and one document window together for each test and gives tests the
 * means to act on them. Mouse and key helpers send events to the canvas in widget pixels, which
 * at() works out from page coordinates. Results can be read on two sides: selected() and cell()
 * ask the engine, shownSelected() and outlineOf() ask the canvas. After a change made straight in
 * the engine a test calls refresh() before it looks at the window.
 */
#include "tests/apps/drawvane/WindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"
#include "host/model/Engine.h"

namespace dvn::host::testing {

void WindowTest::SetUp() {
  ASSERT_TRUE(config.isValid());
  // Set before the engine and the desktop exist, so that settings are looked up in the test's
  // temporary folder and not in the user's.
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  engine = model::CreateApplication();
  app = std::make_shared<WindowedApplication>(engine);
  document = app->Documents()->Add("");
  page = app->ActivePage();
  engineWindow = app->ActiveWindow();
  desktop = std::make_unique<Desktop>(app, engine);
  ASSERT_NE(window(), nullptr);
  window()->resize(800, 900);
  window()->show();
  // Waits until the window is on screen with its size settled; fitPage() then scales the page to
  // that size.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
  canvas()->fitPage();
}

void WindowTest::TearDown() {
  desktop.reset();
  // Widgets closed with deleteLater() are still alive here because no event loop runs; this
  // deletes them now, so that the check below finds only real leaks.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QStringList leaked;
  for (const QWidget* widget : QApplication::topLevelWidgets())
    leaked << widget->metaObject()->className() + QString(" ") + widget->objectName();
  EXPECT_TRUE(leaked.isEmpty()) << "leaked top-level windows: " << leaked.join(", ").toStdString();
}

void WindowTest::refresh() {
  desktop->refreshAll();
}

DocumentWindow* WindowTest::window() const {
  return desktop->windowOf(document->Key());
}

Canvas* WindowTest::canvas() const {
  return window()->canvas();
}

QPoint WindowTest::at(double x, double y) const {
  return canvas()->toWidget({x, y}).toPoint();
}

QPoint WindowTest::centreOf(const api::ShapePtr& shape) const {
  return at(cell(shape, "PinX"), cell(shape, "PinY"));
}

void WindowTest::click(QPoint p, Qt::KeyboardModifiers modifiers) {
  QTest::mouseClick(canvas(), Qt::LeftButton, modifiers, p);
}

// Moves in five steps, multiplying before dividing so that the last one lands exactly on the end
// point: from 0 to 100 it passes 20, 40, 60, 80 and 100. The move events state the left button as
// held, which marks them as a drag.
void WindowTest::drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers) {
  QTest::mousePress(canvas(), Qt::LeftButton, modifiers, from);
  const int steps = 5;
  for (int i = 1; i <= steps; ++i) {
    const QPoint step = from + (to - from) * i / steps;
    QMouseEvent move(QEvent::MouseMove, step, canvas()->mapToGlobal(step), Qt::NoButton,
                     Qt::LeftButton, modifiers);
    QApplication::sendEvent(canvas(), &move);
  }
  QTest::mouseRelease(canvas(), Qt::LeftButton, modifiers, to);
}

void WindowTest::key(int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(canvas(), static_cast<Qt::Key>(key), modifiers);
}

// Call this before the action that opens the box, since a modal box blocks the caller. The timer
// keeps firing inside the box's own event loop, every 10 ms, until a message box is active, then
// stops itself and clicks.
void WindowTest::answerNextBox(int button) {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer, button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    timer->stop();
    timer->deleteLater();
    box->button(static_cast<QMessageBox::StandardButton>(button))->click();
  });
  timer->start(10);
}

std::vector<std::string> WindowTest::selected() const {
  std::vector<std::string> names;
  const api::SelectionPtr selection = engineWindow->Selection();
  for (int i = 1; i <= selection->Count(); ++i) names.push_back(selection->Item(i)->Name());
  return names;
}

// Turns the canvas's shape IDs into names by way of the scene's outlines; an ID without an outline
// adds no name.
std::vector<std::string> WindowTest::shownSelected() const {
  std::vector<std::string> names;
  for (int id : canvas()->selection()) {
    for (const render::Outline& o : canvas()->scene().outlines) {
      if (o.shapeId == id) names.push_back(o.shapeName);
    }
  }
  return names;
}

double WindowTest::cell(const api::ShapePtr& shape, const std::string& name) const {
  return shape->Cells(name)->ResultIU();
}

// Returns a copy. A shape that is not shown fails the test and gives an empty outline.
render::Outline WindowTest::outlineOf(const api::ShapePtr& shape) const {
  for (const render::Outline& o : canvas()->scene().outlines) {
    if (o.shapeId == shape->ID()) return o;
  }
  ADD_FAILURE() << "the canvas shows no " << shape->Name();
  return {};
}

}  // namespace dvn::host::testing
