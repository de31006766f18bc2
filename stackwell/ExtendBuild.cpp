/*
 * Runs the steps of an extend variant and turns their exceptions into a plain result: a cancel
 * ends quietly, other failures show the build's error text.
 */
#include "stackwell/ExtendBuild.h"

#include <exception>

#include "frame/Yield.h"
#include "frame/dvnInterface.h"
#include "stackwell/BuildControl.h"
#include "stackwell/Texts.h"

namespace dvn::stackwell {

void ExtendBuild::checkpoint() {
  YieldAndTestCancel(state);
  StepProgress(progress);
}

void ExtendBuild::yield() {
  frame::YieldToMessageLoop();
}

void StepProgress(Progress& progress) {
  // Stops at 50: starting from 0, ten calls reach it and later ones change nothing.
  if (progress.value() < 50) progress.setValue(progress.value() + 5);
}

bool RunExtendVariant(ExtendBuild& build, void (*steps)(ExtendBuild&)) {
  try {
    steps(build);
    return true;
  } catch (const BuildCancelled&) {
    return false;
  } catch (const std::exception&) {
    frame::ShowMessage(build.errorText, 4144, Text(10));
    return false;
  }
}

}  // namespace dvn::stackwell
