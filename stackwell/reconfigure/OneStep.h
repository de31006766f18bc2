#pragma once

#include <functional>
#include <string>

#include "host/api/Handles.h"
#include "stackwell/StackwellState.h"

// How a reconfiguration changes its shape: as one undo step, undone again when it fails.
namespace dvn::stackwell {

// Thrown by a rewrite for an option it refuses: the message is text 124 followed by `text`, or
// `text` alone when `alone`.
struct OptionRefused {
  int text;
  bool alone = false;
};

// Runs `rewrite` in the active document's undo scope `name`. `rewrite` sets its flag once it
// has changed the document. A refused option, a cancel or a failure undoes the step and
// answers false, after the option's message or text 113.
// The undo scope is the reconfigured shape's document's.
bool RunAsOneStep(const StackwellState& state, const std::string& name,
                  const std::function<void(bool& changed)>& rewrite);

// A length text's value in inches, as the host reads it in a temporary rectangle far left of
// the reconfigured shape's page; sets `changed`. Throws OptionRefused{option, alone} when the
// host refuses it.
double EvaluateLength(const StackwellState& state, const QString& formula, int option, bool alone,
                      bool& changed);

// Selects the reconfigured shape when the active window shows its page.
void SelectReconfigured(const StackwellState& state);

}  // namespace dvn::stackwell
