#pragma once

#include <functional>

#include "apps/drawvane/PropertyDialog.h"

namespace dvn::host::testing {

// Runs `fill` on the property dialog once it shows as a modal window, presses OK and sets
// `*done`.
void WhenDialogShows(const std::function<void(PropertyDialog&)>& fill, bool* done);

}  // namespace dvn::host::testing
