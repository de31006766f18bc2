/*
 * Runs Stackwell's builders in the test process, without the wizard's dialogs. Each public
 * function fills a StackwellState with the choices a user would make and hands the build to
 * BuildWith, which sets up the process-wide hooks, runs it and takes them down again. The result
 * is read back from the active page, so the page must be the one the source shapes are on.
 */
#include "tests/apps/drawvane/StackBuilding.h"

#include <gtest/gtest.h>

#include <optional>

#include "frame/MessageBox.h"
#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/FixedLocator.h"
#include "host/api/Locator.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/api/Window.h"
#include "stackwell/StackwellState.h"
#include "stackwell/build/BuildExtendable.h"
#include "stackwell/build/BuildStack.h"
#include "stackwell/build/QuietProgress.h"

namespace dvn::host::testing {
namespace {

// Runs a build as the wizard does through the application `app`; the new group.
template <typename Build>
api::ShapePtr BuildWith(const api::ApplicationPtr& app, Build build) {
  api::SetLocator(std::make_shared<api::FixedLocator>(app));
  // A message box would wait for a user, so a message is recorded as a test failure with its text
  // and answered with OK, which lets the build go on to its end.
  frame::MessageBox::setInterceptor(
      [](const frame::MessageRequest& request) -> std::optional<std::int16_t> {
        ADD_FAILURE() << "the build said: " << request.text.toStdString();
        return frame::kAnswerOk;
      });
  stackwell::StackwellState state;
  stackwell::QuietProgress progress;
  const bool built = build(state, progress);
  // These hooks outlive the call; left in place they would carry over into the next test.
  frame::MessageBox::setInterceptor(nullptr);
  api::SetLocator(std::make_shared<api::FixedLocator>(nullptr));
  // The wizard keeps the host it found; the next test has an engine of its own.
  frame::HostApp() = nullptr;
  EXPECT_TRUE(built);
  const api::ShapesPtr shapes = app->ActivePage()->Shapes();
  // Items count from 1, so Count() is the index of the last shape, where the build has put its
  // group.
  return shapes->Item(shapes->Count());
}

}  // namespace

api::ShapePtr BuildVariableStack(const api::ApplicationPtr& app, const api::ShapePtr& source,
                                 int count) {
  return BuildWith(app, [&](stackwell::StackwellState& state, stackwell::Progress& progress) {
    const api::WindowPtr window = app->ActiveWindow();
    // Clears what the page had selected, so that the stack is built from the source alone.
    window->DeselectAll();
    window->Select(source, api::kSelectAdd);
    state.stackType = 0;
    state.stackCount = static_cast<std::int16_t>(count);
    state.StackSelection = window->Selection();
    return stackwell::BuildStack(state, progress);
  });
}

api::ShapePtr BuildExtendableShape(const api::ApplicationPtr& app, const api::ShapePtr& end,
                                   const api::ShapePtr& middle) {
  return BuildWith(app, [&](stackwell::StackwellState& state, stackwell::Progress& progress) {
    state.ShapeKind = 1;
    state.ExtendShapeType = 0;
    state.ExtendAlignment = 0;
    state.Offset1Text = "0 in.";
    state.Offset2Text = "0 in.";
    state.FirstPiece = end;
    state.SecondPiece = middle;
    return stackwell::BuildExtendable(state, progress);
  });
}

}  // namespace dvn::host::testing
