/*
 * Turns what the user typed into a shape of the active page and walks nested groups depth first. A
 * missing page or shape comes out as InputError, while other host errors pass through unchanged.
 */
#include "ShapeLookup.h"

#include "Arguments.h"
#include "InputError.h"
#include "Printable.h"
#include "host/api/Application.h"
#include "host/api/HostError.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"

namespace dvn::dvnctl {

api::PagePtr activePage(api::Application& app) {
  api::PagePtr page = app.ActivePage();
  if (!page) throw InputError("no page is active");
  return page;
}

void forEachShape(api::Shapes& shapes, const api::ShapePtr& parent,
                  const std::function<void(const api::ShapePtr&, const api::ShapePtr&)>& visit) {
  const int count = shapes.Count();
  // Item counts from 1. The count is read once per level, so visit must not add or remove shapes
  // on the level being walked.
  for (int i = 1; i <= count; ++i) {
    api::ShapePtr shape = shapes.Item(i);
    visit(shape, parent);
    if (shape->IsGroup()) forEachShape(*shape->Shapes(), shape, visit);
  }
}

api::ShapePtr findShape(api::Application& app, const std::string& shape) {
  // "#12" is looked up as ID 12, but a lone "#" has no digits to parse and is treated as a name.
  const bool byId = shape.size() > 1 && shape.front() == '#';
  const int id = byId ? parseInteger(shape.substr(1), "the shape ID") : 0;
  if (!byId && !IsUtf8(shape)) throw InputError("a shape's name is UTF-8 text: " + Quoted(shape));
  const api::ShapesPtr shapes = activePage(app)->Shapes();
  try {
    return byId ? shapes->ItemFromID(id) : shapes->ItemByName(shape);
  } catch (const api::HostError& error) {
    if (error.code() != api::ErrorCode::NotFound) throw;
    throw InputError("no shape " + Quoted(shape) + " on the active page");
  }
}

}  // namespace dvn::dvnctl
