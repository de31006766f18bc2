/*
 * Gives the build tests a host of their own and helpers to drive and inspect it. SetUp creates an
 * engine, installs it where the program looks for its host, and opens an empty drawing; TearDown
 * takes the installed pieces away again. The helpers put a source shape into the wizard's state,
 * run a build and read back cells, shapes and message texts.
 */
#include "tests/stackwell/build/BuildFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <memory>
#include <optional>
#include <utility>

#include "frame/MessageBox.h"
#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Documents.h"
#include "host/api/Locator.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/api/Window.h"
#include "host/model/Engine.h"
#include "stackwell/build/BuildExtendable.h"
#include "stackwell/build/BuildStack.h"

namespace dvn::stackwell::testing {
namespace {

// Hands out the same engine whether the program attaches to a host or asks for a new one, so the
// program and the test work on the same documents.
class EngineLocator : public api::Locator {
 public:
  explicit EngineLocator(api::ApplicationPtr app) : m_app(std::move(app)) {}
  api::ApplicationPtr Attach() override { return m_app; }
  api::ApplicationPtr Create() override { return m_app; }

 private:
  api::ApplicationPtr m_app;
};

// Writes the list separator and decimal symbol to the profile under the given configuration
// folder.
void WriteProfile(const QString& configHome, const formula::Locale& locale) {
  QDir(configHome).mkpath("drawvane");
  QFile file(configHome + "/drawvane/profile.ini");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QString("[Intl]\nsList=%1\nsDecimal=%2\n")
                 .arg(QChar(locale.listSeparator), QChar(locale.decimalSymbol))
                 .toUtf8());
}

}  // namespace

void BuildTest::SetUp() {
  ASSERT_TRUE(m_config.isValid());
  // Points the configuration at the private folder before the profile is written and the engine
  // created. Both get the same locale, so their separators agree.
  qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
  WriteProfile(m_config.path(), m_locale);
  app = model::CreateApplication(model::EngineOptions{m_locale});
  api::SetLocator(std::make_shared<EngineLocator>(app));
  frame::dwaUnRegisterGIO();
  // The history is shared by all tests in the process and must start empty for messages() to hold
  // this test's texts only.
  frame::MessageBox::clearHistory();
  frame::MessageBox::setInterceptor(
      [](const frame::MessageRequest&) -> std::optional<std::int16_t> { return frame::kAnswerOk; });
  // The window and page are taken from what is active, so the drawing has to exist first.
  app->Documents()->Add("");
  window = app->ActiveWindow();
  page = app->ActivePage();
}

void BuildTest::TearDown() {
  frame::MessageBox::setInterceptor(nullptr);
  frame::dwaUnRegisterGIO();
  // Replaces the locator with an empty one, so that later lookups no longer reach this test's
  // engine.
  api::SetLocator(std::make_shared<EngineLocator>(nullptr));
}

api::ShapePtr BuildTest::drawRectangle(double x1, double y1, double x2, double y2) {
  return page->DrawRectangle(x1, y1, x2, y2);
}

void BuildTest::selectSource(const api::ShapePtr& shape) {
  // Clears earlier selections, so that the recorded selection holds this shape alone.
  window->DeselectAll();
  window->Select(shape, 2);
  state.StackSelection = window->Selection();
}

bool BuildTest::buildStack() {
  return BuildStack(state, progress);
}

bool BuildTest::buildExtendable() {
  return BuildExtendable(state, progress);
}

std::vector<QString> BuildTest::messages() const {
  std::vector<QString> texts;
  for (const frame::MessageRequest& request : frame::MessageBox::history())
    texts.push_back(request.text);
  return texts;
}

// A queued call does not run here but when the event loop next handles events, which lets a test
// act in the middle of a build.
void BuildTest::atNextYield(std::function<void()> action) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(action), Qt::QueuedConnection);
}

double ValueOf(const api::ShapePtr& shape, const std::string& cell) {
  return shape->Cells(cell)->ResultIU();
}

std::string FormulaOf(const api::ShapePtr& shape, const std::string& cell) {
  return shape->Cells(cell)->Formula();
}

void SetFormula(const api::ShapePtr& shape, const std::string& cell, const std::string& formula) {
  shape->Cells(cell)->SetFormula(formula);
}

namespace {
// The host's collections count from 1, so the loop includes Count.
std::vector<api::ShapePtr> ListOf(const api::ShapesPtr& shapes) {
  std::vector<api::ShapePtr> list;
  for (int i = 1; i <= shapes->Count(); ++i) list.push_back(shapes->Item(i));
  return list;
}
}  // namespace

std::vector<api::ShapePtr> MembersOf(const api::ShapePtr& group) {
  return ListOf(group->Shapes());
}

std::vector<api::ShapePtr> ShapesOf(const api::PagePtr& page) {
  return ListOf(page->Shapes());
}

// The last item is the topmost one. The page must hold at least one shape.
api::ShapePtr TopShape(const api::PagePtr& page) {
  const api::ShapesPtr shapes = page->Shapes();
  return shapes->Item(shapes->Count());
}

// The pin is a point in the parent and the local pin the same point measured from the shape's own
// corner, so their difference is that corner: pin 3 and local pin 1 give left 2. This holds for
// shapes that are not rotated.
Box BoxOf(const api::ShapePtr& shape) {
  const double width = ValueOf(shape, "Width");
  const double height = ValueOf(shape, "Height");
  return {ValueOf(shape, "PinX") - ValueOf(shape, "LocPinX"),
          ValueOf(shape, "PinY") - ValueOf(shape, "LocPinY"), width, height};
}

}  // namespace dvn::stackwell::testing
