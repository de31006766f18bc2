#pragma once

#include <string>

#include "PageTesting.h"
#include "host/api/Handles.h"

namespace dvn::stackwell::testing {

// A page test with an in-process host that has a new drawing open: three rectangles
// "Left", "Middle", "Right" and a line "Line".
class HostPageTest : public PageTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Selects the named shapes in the host's window, as a click in the drawing would.
  void select(std::initializer_list<const char*> names);
  api::ShapePtr shape(const char* name);
  // No host can be found any more.
  void loseHost();

  api::ApplicationPtr app;
};

}  // namespace dvn::stackwell::testing
