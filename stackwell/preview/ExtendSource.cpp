/*
 * Gathers from the host what a preview of an extendable shape is drawn from. PiecesOf finds the
 * shapes in their roles, from the built shape being reconfigured or from the pieces picked so far.
 * SourceOf then builds the page's scene once, and LookOf takes each piece's items out of it by
 * shape ID. A step that cannot go on returns nothing, and ExtendPreviewSource turns exceptions
 * into the same result, so a caller has one case to handle.
 */
#include "stackwell/preview/ExtendSource.h"

#include <exception>
#include <set>

#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/render/SceneBuilder.h"
#include "stackwell/reconfigure/BuiltExtendable.h"

namespace dvn::stackwell {
namespace {

// Below this a size is one that the formulas have shrunk to nothing.
constexpr double kShown = 1e-4;

// The pieces in their roles, and what a built shape tells of itself (no looks yet).
struct Roles {
  api::ShapePtr firstEnd;
  api::ShapePtr middle;
  api::ShapePtr secondEnd;
  ExtendSource told;
};

double SizeOf(const api::ShapePtr& shape, const char* cell) {
  return shape->Cells(cell)->ResultIU();
}

bool Shows(const api::ShapePtr& shape) {
  return SizeOf(shape, "Width") > kShown && SizeOf(shape, "Height") > kShown;
}

// A built shape's pieces, with a tile that shows for the middle. Nothing when none shows.
std::optional<Roles> RolesOf(const BuiltExtendable& built) {
  Roles roles{built.firstEnd, built.stretchable, built.secondEnd, {}};
  // The first piece that shows is kept: the original middle if it does, else the earliest such
  // copy. A hidden one would have no size to measure or stretch.
  for (const api::ShapePtr& copy : built.copies)
    if (!Shows(roles.middle) && Shows(copy)) roles.middle = copy;
  if (!Shows(roles.middle)) return std::nullopt;
  roles.told.vertical = built.vertical;
  roles.told.length = SizeOf(built.group, built.vertical ? "Height" : "Width");
  // The size across the axis over the built scale: a horizontal group now 3 high with a scale of 2
  // gives 1.5, and MeasuresOf multiplies both typed spacings by it.
  roles.told.spacingScale = SizeOf(built.group, built.vertical ? "Width" : "Height") / built.scale;
  if (built.threePieces) roles.told.tile = built.middleLength;
  return roles;
}

// The shape and, for a group, everything in it.
void CollectIds(const api::ShapePtr& shape, std::set<int>& ids) {
  // The group's own ID is kept as well as its members', since scene items carry the ID of the
  // single shape that drew them.
  ids.insert(shape->ID());
  if (!shape->IsGroup()) return;
  const api::ShapesPtr members = shape->Shapes();
  for (int i = 1; i <= members->Count(); ++i) CollectIds(members->Item(i), ids);
}

std::optional<PieceLook> LookOf(const api::ShapePtr& shape, const render::Scene& scene) {
  std::set<int> ids;
  CollectIds(shape, ids);
  PieceLook look;
  for (const render::Item& item : scene.items)
    if (ids.contains(item.shapeId)) look.items.push_back(item);
  // A piece that draws nothing on this page counts as missing.
  if (look.items.empty()) return std::nullopt;
  // These are the sizes in the shape's cells, which can differ from the bounds of its drawn items;
  // the layout measures with these, and Place fits the items to the result.
  look.width = shape->Cells("Width")->ResultIU();
  look.height = shape->Cells("Height")->ResultIU();
  return look;
}

std::optional<ExtendSource> SourceOf(const Roles& pieces, const api::PagePtr& page) {
  if (!page) return std::nullopt;
  const render::Scene scene = render::buildScene(*page);
  const std::optional<PieceLook> first = LookOf(pieces.firstEnd, scene);
  const std::optional<PieceLook> middle = LookOf(pieces.middle, scene);
  if (!first || !middle) return std::nullopt;
  ExtendSource source = pieces.told;
  source.firstEnd = *first;
  source.middle = *middle;
  // A second end without items on the page leaves this empty but does not fail the source, so
  // CanPreview still allows two pieces and turns down three.
  if (pieces.secondEnd) source.secondEnd = LookOf(pieces.secondEnd, scene);
  return source;
}

std::optional<Roles> PiecesOf(const StackwellState& state) {
  if (!state.ReconfigureShape) {
    if (!state.FirstPiece || !state.SecondPiece) return std::nullopt;
    // Picked pieces have no built shape to tell of, so the spacing scale stays 1 and the tile
    // count 0. The third piece may be null here.
    return Roles{state.FirstPiece, state.SecondPiece, state.ThirdPiece, {}};
  }
  const std::optional<BuiltExtendable> built = ReadBuiltExtendable(state.ReconfigureShape);
  if (!built) return std::nullopt;
  return RolesOf(*built);
}

}  // namespace

std::optional<ExtendSource> ExtendPreviewSource(const StackwellState& state) {
  try {
    const std::optional<Roles> pieces = PiecesOf(state);
    if (!pieces) return std::nullopt;
    const api::ApplicationPtr& app = frame::HostApp();
    // The reconfigured shape's own page comes first, as the active page may be another one, on
    // which its pieces would not be found. Without a page SourceOf returns nothing.
    const api::PagePtr page = state.ReconfigurePage ? state.ReconfigurePage
                              : app                 ? app->ActivePage()
                                                    : nullptr;
    return SourceOf(*pieces, page);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace dvn::stackwell
