#include "ShapeLookup.h"

#include <algorithm>
#include <cctype>

#include "Arguments.h"
#include "InputError.h"
#include "Printable.h"
#include "host/api/Application.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"

namespace dvn::dvnctl {
namespace {

bool equalNoCase(const std::string& a, const std::string& b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

api::PagePtr activePage(api::Application& app) {
  api::PagePtr page = app.ActivePage();
  if (!page) throw InputError("no page is active");
  return page;
}

void forEachShape(api::Shapes& shapes, const api::ShapePtr& parent,
                  const std::function<void(const api::ShapePtr&, const api::ShapePtr&)>& visit) {
  const int count = shapes.Count();
  for (int i = 1; i <= count; ++i) {
    api::ShapePtr shape = shapes.Item(i);
    visit(shape, parent);
    if (shape->IsGroup()) forEachShape(*shape->Shapes(), shape, visit);
  }
}

api::ShapePtr findShape(api::Application& app, const std::string& shape) {
  const bool byId = shape.size() > 1 && shape.front() == '#';
  const int id = byId ? parseInteger(shape.substr(1), "the shape ID") : 0;
  api::ShapePtr found;
  forEachShape(*activePage(app)->Shapes(), nullptr, [&](const api::ShapePtr& s, const auto&) {
    if (!found && (byId ? s->ID() == id : equalNoCase(s->Name(), shape))) found = s;
  });
  if (!found) throw InputError("no shape " + Quoted(shape) + " on the active page");
  return found;
}

}  // namespace dvn::dvnctl
