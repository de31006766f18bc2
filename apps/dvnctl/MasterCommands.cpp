/*
 * Implements placing a master on the active page and naming the master of a shape.
 */
#include "Arguments.h"
#include "CommandHandlers.h"
#include "DocumentLookup.h"
#include "Printable.h"
#include "ShapeLookup.h"
#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/Masters.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"

namespace dvn::dvnctl::handlers {

void drop(Context& c, const Words& words) {
  Arguments args(words, {}, {"--from"});
  args.expectCount(3, 3);
  const auto& p = args.positional();
  // Both numbers are parsed before the page is fetched, so a bad one leaves the drawing untouched.
  const double x = parseNumber(p[1], "X"), y = parseNumber(p[2], "Y");
  // Taken before findDocument, which may open another file in a --file run, so the drop goes to
  // the page that was active at the start.
  const api::PagePtr page = activePage(c.app);
  const std::optional<std::string> from = args.value("--from");
  const api::DocumentPtr document = from ? findDocument(c, *from) : c.app.ActiveDocument();
  const api::MasterPtr master = document->Masters()->ItemByName(p[0]);
  c.out << Printable(page->Drop(master, x, y)->Name()) << '\n';
}

void master(Context& c, const Words& words) {
  Arguments args(words, {}, {});
  args.expectCount(1, 1);
  const api::MasterPtr master = findShape(c.app, args.positional()[0])->Master();
  c.out << (master ? Printable(master->Name()) : "-") << '\n';
}

}  // namespace dvn::dvnctl::handlers
