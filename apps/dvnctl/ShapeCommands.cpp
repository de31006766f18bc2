#include <charconv>

#include "Arguments.h"
#include "CommandHandlers.h"
#include "InputError.h"
#include "ShapeLookup.h"
#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"
#include "host/formula/Units.h"

namespace dvn::dvnctl::handlers {
namespace {

const char* typeOf(api::Shape& shape) {
  if (shape.IsGroup()) return "group";
  return shape.OneD() ? "line" : "shape";
}

bool readsAsNumber(const std::string& text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// Numbers in internal units as the shortest text that reads back the same; strings as they are.
std::string resultText(api::Cell& cell) {
  std::string text = cell.ResultStr(api::units::Number);
  if (!readsAsNumber(text)) return text;
  return formula::shortestNumberText(cell.ResultIU());
}

api::CellPtr cellOf(Context& c, const Words& words) {
  Arguments args(words, {}, {});
  args.expectCount(2, 2);
  return findShape(c.app, args.positional()[0])->Cells(args.positional()[1]);
}

}  // namespace

void shapes(Context& c, const Words& words) {
  Arguments(words, {}, {}).expectCount(0, 0);
  forEachShape(*activePage(c.app)->Shapes(), nullptr,
               [&](const api::ShapePtr& shape, const api::ShapePtr& parent) {
                 c.out << shape->ID() << '\t' << shape->Name() << '\t' << typeOf(*shape) << '\t'
                       << (parent ? parent->Name() : "-") << '\n';
               });
}

void get(Context& c, const Words& words) {
  c.out << resultText(*cellOf(c, words)) << '\n';
}

void formula(Context& c, const Words& words) {
  c.out << cellOf(c, words)->Formula() << '\n';
}

void set(Context& c, const Words& words) {
  Arguments args(words, {"--force"}, {});
  args.expectCount(3, 3);
  const auto& p = args.positional();
  api::CellPtr cell = findShape(c.app, p[0])->Cells(p[1]);
  if (args.has("--force"))
    cell->SetFormulaForce(p[2]);
  else
    cell->SetFormula(p[2]);
}

void resize(Context& c, const Words& words) {
  Arguments args(words, {}, {});
  args.expectCount(3, 3);
  const auto& p = args.positional();
  api::ShapePtr shape = findShape(c.app, p[0]);
  shape->ResizeAsUser(parseNumber(p[1], "the width"), parseNumber(p[2], "the height"));
}

void rect(Context& c, const Words& words) {
  Arguments args(words, {}, {});
  args.expectCount(4, 4);
  const auto& p = args.positional();
  const double x1 = parseNumber(p[0], "X1"), y1 = parseNumber(p[1], "Y1");
  const double x2 = parseNumber(p[2], "X2"), y2 = parseNumber(p[3], "Y2");
  c.out << activePage(c.app)->DrawRectangle(x1, y1, x2, y2)->Name() << '\n';
}

void select(Context& c, const Words& words) {
  Arguments args(words, {}, {});
  args.expectCount(1, words.size());
  api::WindowPtr window = c.app.ActiveWindow();
  if (!window) throw InputError("no window is active");
  std::vector<api::ShapePtr> chosen;
  for (const std::string& name : args.positional()) chosen.push_back(findShape(c.app, name));
  window->DeselectAll();
  for (const api::ShapePtr& shape : chosen) window->Select(shape, api::kSelectAdd);
}

void selection(Context& c, const Words& words) {
  Arguments(words, {}, {}).expectCount(0, 0);
  api::WindowPtr window = c.app.ActiveWindow();
  if (!window) throw InputError("no window is active");
  api::SelectionPtr selected = window->Selection();
  const int count = selected->Count();
  for (int i = 1; i <= count; ++i) c.out << selected->Item(i)->Name() << '\n';
}

}  // namespace dvn::dvnctl::handlers
