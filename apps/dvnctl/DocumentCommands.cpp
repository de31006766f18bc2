/*
 * Implements commands on whole documents and on the masters they hold. Each handler checks its
 * words first, so a wrong count throws before the application is asked for anything. Handlers that
 * work on one document then get it from activeDocument. Documents, masters and shapes are counted
 * from 1, but property rows from 0.
 */
#include "Arguments.h"
#include "CommandHandlers.h"
#include "DocumentLookup.h"
#include "InputError.h"
#include "Printable.h"
#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Masters.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"

namespace dvn::dvnctl::handlers {
namespace {

// Turns a null document into an InputError, so the handlers can use the result without a check and
// the run ends with status 2.
api::DocumentPtr activeDocument(api::Application& app) {
  api::DocumentPtr document = app.ActiveDocument();
  if (!document) throw InputError("no document is open");
  return document;
}

// The custom-property cells of a row (value, label, format, type).
enum PropCell { Value = 0, Label = 2, Format = 3, Type = 5 };

// Writes one line of five tab-separated fields: row name, label, type, format and the value's
// formula, not its result. Printable turns tabs and line breaks inside the texts into escapes, so
// they cannot split a field or a line.
void printPropRow(api::Shape& shape, int row, std::ostream& out) {
  // The enum values are passed on as cell indexes within the row, so they are fixed positions with
  // gaps, not a running count.
  auto cell = [&](PropCell c) { return shape.CellsSRC(api::section::Prop, row, c); };
  const double type = cell(Type)->ResultIU();
  out << Printable(cell(Value)->RowName()) << '\t'
      << Printable(cell(Label)->ResultStr(api::units::Number)) << '\t'
      << static_cast<long long>(type) << '\t'
      << Printable(cell(Format)->ResultStr(api::units::Number)) << '\t'
      << Printable(cell(Value)->Formula()) << '\n';
}

}  // namespace

void open(Context& c, const Words& words) {
  Arguments args(words, {}, {});
  args.expectCount(1, 1);
  c.app.Documents()->Open(absolutePath(args.positional()[0]));
}

void save(Context& c, const Words& words) {
  Arguments args(words, {}, {});
  args.expectCount(0, 1);
  api::DocumentPtr document = activeDocument(c.app);
  // A given path always means SaveAs. Without one, a document whose full name is empty is refused,
  // since there is no file to write to.
  if (!args.positional().empty()) {
    document->SaveAs(absolutePath(args.positional()[0]));
  } else if (document->FullName().empty()) {
    throw InputError(Quoted(document->Name()) + " has no file yet: give one, save PATH");
  } else {
    document->Save();
  }
}

void close(Context& c, const Words& words) {
  Arguments args(words, {"--discard"}, {});
  // The switch is not a positional word, so the count is zero with or without --discard.
  args.expectCount(0, 0);
  api::DocumentPtr document = activeDocument(c.app);
  if (args.has("--discard"))
    document->CloseDiscarding();
  else
    document->Close();
}

void undo(Context& c, const Words& words) {
  // The temporary exists only for its check: "undo 3" throws a UsageError before any document is
  // fetched.
  Arguments(words, {}, {}).expectCount(0, 0);
  activeDocument(c.app)->Undo();
}

void redo(Context& c, const Words& words) {
  Arguments(words, {}, {}).expectCount(0, 0);
  activeDocument(c.app)->Redo();
}

void documents(Context& c, const Words& words) {
  Arguments(words, {}, {}).expectCount(0, 0);
  api::DocumentsPtr all = c.app.Documents();
  const int count = all->Count();
  for (int i = 1; i <= count; ++i) {
    api::DocumentPtr document = all->Item(i);
    // The number printed is the one findDocument accepts, so it can be given to drop as --from.
    c.out << i << '\t' << Printable(document->Name()) << '\t' << Printable(document->FullName())
          << '\n';
  }
}

void activate(Context& c, const Words& words) {
  Arguments(words, {}, {}).expectCount(0, 0);
  c.app.Activate();
}

void masters(Context& c, const Words& words) {
  Arguments(words, {}, {}).expectCount(0, 0);
  api::MastersPtr all = activeDocument(c.app)->Masters();
  const int count = all->Count();
  for (int i = 1; i <= count; ++i) c.out << Printable(all->Item(i)->Name()) << '\n';
}

void props(Context& c, const Words& words) {
  Arguments args(words, {}, {});
  args.expectCount(1, 1);
  api::MasterPtr master = activeDocument(c.app)->Masters()->ItemByName(args.positional()[0]);
  api::ShapesPtr shapes = master->Shapes();
  if (shapes->Count() == 0) throw InputError("master " + Quoted(master->Name()) + " has no shape");
  // Only the master's first shape is read; properties on its other shapes are not listed.
  api::ShapePtr shape = shapes->Item(1);
  // A shape without a property section is no error: nothing is printed and the command succeeds.
  if (!shape->SectionExists(api::section::Prop, 0)) return;
  const int rows = shape->RowCount(api::section::Prop);
  for (int row = 0; row < rows; ++row) printPropRow(*shape, row, c.out);
}

}  // namespace dvn::dvnctl::handlers
