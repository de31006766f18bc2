/*
 * Gives page tests an in-process host with a small drawing, and lets them select its shapes or
 * take the host away. Both SetUp and loseHost install a locator first and then unregister the
 * current host, so that the next search for a host asks the new locator.
 */
#include "HostFixture.h"

#include <memory>

#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/Documents.h"
#include "host/api/Locator.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/api/Window.h"
#include "host/model/Engine.h"

namespace dvn::stackwell::testing {
namespace {

class FixedLocator : public api::Locator {
 public:
  explicit FixedLocator(api::ApplicationPtr app) : m_app(std::move(app)) {}
  api::ApplicationPtr Attach() override { return m_app; }
  // Nothing can be started in place of a missing host: when Attach gives null as well, the search
  // fails.
  api::ApplicationPtr Create() override { return nullptr; }

 private:
  api::ApplicationPtr m_app;
};

}  // namespace

void HostPageTest::SetUp() {
  PageTest::SetUp();
  app = model::CreateApplication();
  app->Documents()->Add("");
  const auto page = app->ActivePage();
  const std::pair<const char*, double> pieces[] = {{"Left", 1}, {"Middle", 3}, {"Right", 5}};
  // Each rectangle is 1.5 wide, with 0.5 between neighbours: 1 to 2.5, 3 to 4.5 and 5 to 6.5.
  for (const auto& [name, x] : pieces) page->DrawRectangle(x, 4, x + 1.5, 5)->SetName(name);
  page->DrawLine(1, 1, 6, 1)->SetName("Line");
  app->ActiveWindow()->DeselectAll();
  api::SetLocator(std::make_shared<FixedLocator>(app));
  frame::dwaUnRegisterGIO();
  ASSERT_EQ(frame::EnsureHost(), 7);
}

void HostPageTest::TearDown() {
  // Goes before app.reset() because the installed locator holds a reference to the application
  // too.
  loseHost();
  app.reset();
  PageTest::TearDown();
}

void HostPageTest::select(std::initializer_list<const char*> names) {
  const auto window = app->ActiveWindow();
  window->DeselectAll();
  for (const char* name : names) window->Select(shape(name), api::kSelectAdd);
}

api::ShapePtr HostPageTest::shape(const char* name) {
  return app->ActivePage()->Shapes()->ItemByName(name);
}

void HostPageTest::loseHost() {
  api::SetLocator(std::make_shared<FixedLocator>(nullptr));
  frame::dwaUnRegisterGIO();
}

}  // namespace dvn::stackwell::testing
