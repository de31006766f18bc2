#pragma once

#include "host/api/Handles.h"

namespace dvn::host::testing {

// Builds a horizontal variable stack of `count` copies from the shape, as Stackwell's wizard
// does through the application `app`; the new group.
api::ShapePtr BuildVariableStack(const api::ApplicationPtr& app, const api::ShapePtr& source,
                                 int count);

// Builds a horizontal two-piece extendable shape from an end and a middle piece, with no spacing.
api::ShapePtr BuildExtendableShape(const api::ApplicationPtr& app, const api::ShapePtr& end,
                                   const api::ShapePtr& middle);

}  // namespace dvn::host::testing
