#pragma once

#include <functional>
#include <string>

#include "host/api/Handles.h"

namespace dvn::dvnctl {

// The shape of the active page with that name (any letter case) or, written "#ID", that ID;
// groups are searched too. Throws InputError when there is none.
api::ShapePtr findShape(api::Application& app, const std::string& shape);

// The active page; throws InputError when no page is shown.
api::PagePtr activePage(api::Application& app);

// Calls visit for every shape of the shapes, bottom first, each group before its members;
// parent is null on the top level.
void forEachShape(api::Shapes& shapes, const api::ShapePtr& parent,
                  const std::function<void(const api::ShapePtr&, const api::ShapePtr&)>& visit);

}  // namespace dvn::dvnctl
