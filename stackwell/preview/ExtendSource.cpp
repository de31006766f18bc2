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
#include "stackwell/preview/BuiltPieces.h"
#include "stackwell/reconfigure/BuiltExtendable.h"

namespace dvn::stackwell {
namespace {

// The shape and, for a group, everything in it.
void CollectIds(const api::ShapePtr& shape, std::set<int>& ids) {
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
  if (look.items.empty()) return std::nullopt;
  look.width = shape->Cells("Width")->ResultIU();
  look.height = shape->Cells("Height")->ResultIU();
  return look;
}

std::optional<ExtendSource> SourceOf(const BuiltPieces& pieces, const api::PagePtr& page) {
  if (!page) return std::nullopt;
  const render::Scene scene = render::buildScene(*page);
  const std::optional<PieceLook> first = LookOf(pieces.firstEnd, scene);
  const std::optional<PieceLook> middle = LookOf(pieces.middle, scene);
  if (!first || !middle) return std::nullopt;
  ExtendSource source{*first, *middle, std::nullopt, pieces.tiles, pieces.spacingScale};
  if (pieces.secondEnd) source.secondEnd = LookOf(pieces.secondEnd, scene);
  return source;
}

std::optional<BuiltPieces> PiecesOf(const StackwellState& state) {
  if (!state.ReconfigureShape) {
    if (!state.FirstPiece || !state.SecondPiece) return std::nullopt;
    return BuiltPieces{state.FirstPiece, state.SecondPiece, state.ThirdPiece};
  }
  const std::optional<BuiltExtendable> built = ReadBuiltExtendable(state.ReconfigureShape);
  if (!built) return std::nullopt;
  return ReadBuiltPieces(built->group, built->vertical);
}

}  // namespace

std::optional<ExtendSource> ExtendPreviewSource(const StackwellState& state) {
  try {
    const std::optional<BuiltPieces> pieces = PiecesOf(state);
    if (!pieces) return std::nullopt;
    const api::ApplicationPtr& app = frame::HostApp();
    const api::PagePtr page = state.ReconfigurePage ? state.ReconfigurePage
                              : app                 ? app->ActivePage()
                                                    : nullptr;
    return SourceOf(*pieces, page);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace dvn::stackwell
