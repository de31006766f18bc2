/*
 * Creates in-process engine applications for tests and remembers the latest in the locator, so
 * that a later Attach returns the same one.
 */
#include "EngineHost.h"

#include "host/api/Application.h"
#include "host/api/Documents.h"
#include "host/api/Pages.h"
#include "host/api/Window.h"
#include "host/model/Engine.h"

namespace dvn::frame::testing {

api::ApplicationPtr EngineLocator::Create() {
  running = model::CreateApplication();
  return running;
}

std::shared_ptr<EngineLocator> RunningEngine(int rectangles) {
  auto locator = std::make_shared<EngineLocator>();
  const api::ApplicationPtr app = locator->Create();
  app->Documents()->Add("");
  const api::PagePtr page = app->ActiveWindow()->Page();
  // Shapes start one unit apart and are half a unit wide, so neighbours such as 0 to 0.5 and 1 to
  // 1.5 never touch.
  for (int i = 0; i < rectangles; ++i) page->DrawRectangle(i, 0, i + 0.5, 0.5);
  return locator;
}

}  // namespace dvn::frame::testing
