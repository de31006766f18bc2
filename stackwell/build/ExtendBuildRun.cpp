/*
 * Holds the pacing and failure handling of extendable builds: a checkpoint moves the bar only
 * after the cancel test, and RunExtendVariant turns exceptions into false.
 */
#include "stackwell/build/ExtendBuildRun.h"

#include <exception>

#include "frame/Yield.h"
#include "frame/dvnInterface.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/build/BuildControl.h"

namespace dvn::stackwell {

void ExtendBuild::checkpoint() {
  YieldAndTestCancel(state);
  StepProgress(progress);
}

void ExtendBuild::yield() {
  frame::YieldToMessageLoop();
}

void StepProgress(Progress& progress) {
  // A value of 45 becomes 50 and then stays, so extra steps do no harm.
  if (progress.value() < 50) progress.setValue(progress.value() + 5);
}

bool RunExtendVariant(ExtendBuild& build, void (*steps)(ExtendBuild&)) {
  try {
    steps(build);
    return true;
  } catch (const BuildCancelled&) {
    return false;
  } catch (const std::exception&) {
    // The text is read only after the throw, so steps must set it before each phase.
    frame::ShowMessage(build.errorText, kMessageFlags, Text(10));
    return false;
  }
}

}  // namespace dvn::stackwell
