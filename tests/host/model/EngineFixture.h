/*
 * Gives engine tests an application with one new drawing, plus shorthands for drawing, grouping
 * and using cells. The members are initialised in declaration order, which matters: doc opens in
 * app, and page and window are then taken from what became active.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/HostError.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/api/Window.h"
#include "host/model/Engine.h"

namespace dvn::model::testing {

// The HostError a call throws; fails the test when it throws nothing.
inline api::HostError hostErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const api::HostError& error) {
    return error;
  }
  // ADD_FAILURE does not stop the test, so a placeholder error is still returned. Exceptions of
  // other types pass through to the caller.
  ADD_FAILURE() << "no HostError was thrown";
  return api::HostError(api::ErrorCode::Failed, "");
}

// The call runs once, in a lambda that captures by reference. A comma outside parentheses would
// split the macro's arguments.
#define EXPECT_HOST_ERROR(expected, call) \
  EXPECT_EQ(::dvn::model::testing::hostErrorOf([&] { call; }).code(), expected)

// An application with one new drawing open.
class EngineTest : public ::testing::Test {
 protected:
  explicit EngineTest(EngineOptions options = {})
      : app(CreateApplication(options)),
        doc(app->Documents()->Add("")),
        page(app->ActivePage()),
        window(app->ActiveWindow()) {}

  api::ShapePtr rect(double x1, double y1, double x2, double y2) {
    return page->DrawRectangle(x1, y1, x2, y2);
  }
  // Groups the members in the window; the new group.
  api::ShapePtr groupOf(std::initializer_list<api::ShapePtr> members) {
    // Clearing first keeps earlier selections out of the group. Grouping leaves the new group
    // selected, so it is Item(1).
    window->DeselectAll();
    for (const auto& member : members) window->Select(member, api::kSelectAdd);
    window->Group();
    return window->Selection()->Item(1);
  }
  double value(const api::ShapePtr& shape, const std::string& cell) {
    return shape->Cells(cell)->ResultIU();
  }
  std::string formula(const api::ShapePtr& shape, const std::string& cell) {
    return shape->Cells(cell)->Formula();
  }
  void set(const api::ShapePtr& shape, const std::string& cell, const std::string& formula) {
    shape->Cells(cell)->SetFormula(formula);
  }

  api::ApplicationPtr app;
  api::DocumentPtr doc;
  api::PagePtr page;
  api::WindowPtr window;
};

}  // namespace dvn::model::testing
