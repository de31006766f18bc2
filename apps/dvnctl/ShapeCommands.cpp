/*
 * Implements the commands on shapes, their cells and the window's selection. A shape given as a
 * word is resolved by findShape and a cell is then taken from that shape; get passes it on to
 * resultText, which works out the unit to show. Commands that change something resolve their
 * shapes and parse their numbers before the first change.
 */
#include <array>
#include <charconv>
#include <string_view>

#include "Arguments.h"
#include "CommandHandlers.h"
#include "InputError.h"
#include "Printable.h"
#include "ShapeLookup.h"
#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/HostError.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"
#include "host/formula/Ascii.h"
#include "host/formula/Units.h"

namespace dvn::dvnctl::handlers {
namespace {

const char* typeOf(api::Shape& shape) {
  // Tested first, so a group that is also one-dimensional is listed as a group.
  if (shape.IsGroup()) return "group";
  return shape.OneD() ? "line" : "shape";
}

bool readsAsNumber(const std::string& text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "2.5" passes, while "2.5 in." and an empty text do not.
  return error == std::errc() && end == text.data() + text.size();
}

// Whether the cell's value can be given in the units code: a plain number can in every one.
bool givesIn(api::Cell& cell, int units) {
  try {
    cell.Result(units);
    return true;
  } catch (const api::HostError& error) {
    // Only BadArgument is taken as "not in this unit". Other errors, such as a lost host, are
    // thrown on, or they would pass for an answer about the value.
    if (error.code() != api::ErrorCode::BadArgument) throw;
    return false;
  }
}

// A shape's own place and size cells hold lengths and its Angle an angle, whatever their
// formula; 0 for the other cells.
int ownUnits(const std::string& cell) {
  constexpr std::array<std::string_view, 10> kLengths = {
      "PinX", "PinY", "Width", "Height", "LocPinX", "LocPinY", "BeginX", "BeginY", "EndX", "EndY"};
  if (formula::equalsIgnoreCase(cell, "Angle")) return api::units::Degrees;
  for (std::string_view length : kLengths) {
    if (formula::equalsIgnoreCase(cell, length)) return api::units::Inches;
  }
  return 0;
}

// The value with the unit of its kind: lengths in inches, angles in degrees, durations in days,
// plain numbers bare, each as the shortest text that reads back the same; text as it is. An
// error value is a failure.
std::string resultText(api::Cell& cell) {
  std::string text = cell.ResultStr(api::units::Number);
  // Text leaves here, so the unit probes below run only on values whose plain form is a number.
  if (!readsAsNumber(text)) {
    if (text.starts_with('#')) cell.ResultIU();  // throws for an error value, not for text
    return text;
  }
  const int own = ownUnits(cell.Name());
  // Decided by the cell's name before any probing: a Width whose formula is just 2 would accept
  // both lengths and angles and print as "2" instead of "2 in.".
  if (own == api::units::Inches) return formula::shortestNumberText(cell.ResultIU()) + " in.";
  if (own == api::units::Degrees) return cell.ResultStr(api::units::Degrees);
  const bool length = givesIn(cell, api::units::Inches);
  const bool angle = givesIn(cell, api::units::Degrees);
  // Accepting both a length and an angle marks a plain number. This test must come before the
  // length test, or a bare 3 would print as "3 in.".
  if (length && angle) return formula::shortestNumberText(cell.ResultIU());
  if (length) return formula::shortestNumberText(cell.ResultIU()) + " in.";
  // The first unit the cell accepts wins, so the order of this list matters; if none fits, the
  // plain number text is returned.
  for (const int units :
       {api::units::Degrees, api::units::Days, api::units::Date, api::units::Currency}) {
    if (givesIn(cell, units)) return cell.ResultStr(units);
  }
  return text;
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
                 // The "-" for a shape without a parent keeps four fields on every line.
                 c.out << shape->ID() << '\t' << Printable(shape->Name()) << '\t' << typeOf(*shape)
                       << '\t' << (parent ? Printable(parent->Name()) : "-") << '\n';
               });
}

void get(Context& c, const Words& words) {
  c.out << Printable(resultText(*cellOf(c, words))) << '\n';
}

void formula(Context& c, const Words& words) {
  c.out << Printable(cellOf(c, words)->Formula()) << '\n';
}

void set(Context& c, const Words& words) {
  Arguments args(words, {"--force"}, {});
  args.expectCount(3, 3);
  const auto& p = args.positional();
  // The formula is a single word, so one with spaces has to be quoted in the shell.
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
  // An unknown shape is reported before a bad number. Both sizes are parsed before ResizeAsUser is
  // entered, so one bad size means no resizing at all.
  api::ShapePtr shape = findShape(c.app, p[0]);
  shape->ResizeAsUser(parseNumber(p[1], "the width"), parseNumber(p[2], "the height"));
}

void rect(Context& c, const Words& words) {
  Arguments args(words, {}, {});
  args.expectCount(4, 4);
  const auto& p = args.positional();
  // Parsed in the order given, so the first bad coordinate is the one named, and nothing has been
  // drawn by then.
  const double x1 = parseNumber(p[0], "X1"), y1 = parseNumber(p[1], "Y1");
  const double x2 = parseNumber(p[2], "X2"), y2 = parseNumber(p[3], "Y2");
  c.out << activePage(c.app)->DrawRectangle(x1, y1, x2, y2)->Name() << '\n';
}

void select(Context& c, const Words& words) {
  Arguments args(words, {}, {});
  // There cannot be more positional words than words, so the upper limit only matters for an empty
  // list, which the lower limit refuses anyway.
  args.expectCount(1, words.size());
  api::WindowPtr window = c.app.ActiveWindow();
  if (!window) throw InputError("no window is active");
  std::vector<api::ShapePtr> chosen;
  // All names are looked up before the selection is touched, so a failed lookup leaves the old
  // selection in place.
  for (const std::string& name : args.positional()) chosen.push_back(findShape(c.app, name));
  // The shapes are added one by one below, so without this call the earlier selection would remain
  // part of the new one.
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
