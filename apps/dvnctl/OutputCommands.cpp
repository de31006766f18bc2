/*
 * Implements the commands that turn document content or values into output: formatted text on the
 * stream, or a page as an SVG file. Rendering goes from page to scene to SVG text and then to
 * disk.
 */
#include <fstream>

#include "Arguments.h"
#include "CommandHandlers.h"
#include "InputError.h"
#include "Printable.h"
#include "ShapeLookup.h"
#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/HostError.h"
#include "host/api/Pages.h"
#include "host/render/SceneBuilder.h"
#include "host/render/SvgWriter.h"

namespace dvn::dvnctl::handlers {
namespace {

api::PagePtr pageToRender(api::Application& app, const std::optional<std::string>& number) {
  if (!number) return activePage(app);
  api::DocumentPtr document = app.ActiveDocument();
  if (!document) throw InputError("no document is open");
  return document->Pages()->Item(parseInteger(*number, "the page number"));
}

void writeFile(const std::string& path, const std::string& content) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << content;
  // Closing flushes the buffer, so a write that fails only then, as on a full disk, still shows in
  // the check below.
  file.close();
  if (!file) throw api::HostError(api::ErrorCode::Io, "cannot write " + Quoted(path));
}

}  // namespace

void format(Context& c, const Words& words) {
  Arguments args(words, {}, {});
  args.expectCount(3, 3);
  const auto& p = args.positional();
  const int units = parseInteger(p[1], "the units code");
  c.out << c.app.FormatResult(p[0], units, units, p[2]) << '\n';
}

void render(Context& c, const Words& words) {
  Arguments args(words, {}, {"--page"});
  args.expectCount(1, 1);
  api::PagePtr page = pageToRender(c.app, args.value("--page"));
  // The SVG text is complete before writeFile truncates the target, so a failed rendering leaves
  // an existing file as it was.
  writeFile(args.positional()[0], render::writeSvg(render::buildScene(*page)));
}

}  // namespace dvn::dvnctl::handlers
