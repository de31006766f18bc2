/*
 * Draws an extendable shape at a given length from the looks of its pieces. MeasuresOf turns the
 * pieces' sizes and the choices into measures, LayOutExtendable turns those and a length into
 * spans, and Place puts copies of the pieces' items on the spans. ExtendPreview does this for two
 * lengths and moves the second shape clear of the first.
 */
#include "stackwell/preview/ExtendPreview.h"

#include <algorithm>

#include "stackwell/preview/ItemBounds.h"

namespace dvn::stackwell {
namespace {

// The pieces' items together, for the shape's present extent.
std::vector<render::Item> AllItems(const ExtendSource& source, bool threePieces) {
  std::vector<render::Item> items = source.firstEnd.items;
  items.insert(items.end(), source.middle.items.begin(), source.middle.items.end());
  // A second end that was picked but is not wanted stays out, so that it adds nothing to the
  // extent measured from these items.
  if (threePieces && source.secondEnd)
    items.insert(items.end(), source.secondEnd->items.begin(), source.secondEnd->items.end());
  return items;
}

double Along(const PieceLook& look, bool vertical) {
  return vertical ? look.height : look.width;
}

// Puts the look's items on the span, moved and stretched along the axis.
void Place(const PieceLook& look, const Span& span, bool vertical, render::Scene& scene) {
  const Bounds b = BoundsOf(look.items);
  const double length = b.length(vertical);
  // Items without extent along the axis, or no items at all, cannot be scaled to a span and would
  // divide by zero below.
  if (length <= 0) return;
  const double scale = span.length / length;
  // Each item is copied, because the same look is placed once for every tile.
  for (render::Item item : look.items) {
    for (render::Point& p : item.points) {
      double& along = vertical ? p.y : p.x;
      // Items reaching from 3 to 5 on a span of length 4 starting at 1 get scale 2, so a point at
      // 4 lands at 1 + (4 - 3) * 2 = 3.
      along = span.start + (along - b.start(vertical)) * scale;
    }
    scene.items.push_back(std::move(item));
  }
}

void MoveAcross(render::Scene& scene, bool vertical, double by) {
  for (render::Item& item : scene.items)
    for (render::Point& p : item.points) (vertical ? p.x : p.y) += by;
}

}  // namespace

bool CanPreview(const ExtendSource& source, const ExtendChoice& choice) {
  return !choice.threePieces || source.secondEnd.has_value();
}

ExtendMeasures MeasuresOf(const ExtendSource& source, const ExtendChoice& choice) {
  const bool v = choice.vertical;
  ExtendMeasures m;
  m.threePieces = choice.threePieces;
  const bool tiled = choice.middle == 1 || choice.middle == 2;
  m.middle = choice.threePieces && tiled ? choice.middle : 0;
  m.firstEnd = Along(source.firstEnd, v);
  m.tile = Along(source.middle, v);
  // The first end is the top or right one, so its spacing is offset1 on a vertical shape but
  // offset2 on a horizontal one; the second end takes the other.
  m.endSpacing = source.spacingScale * (v ? choice.offset1 : choice.offset2);
  if (choice.threePieces && source.secondEnd) {
    m.secondEnd = Along(*source.secondEnd, v);
    m.startSpacing = source.spacingScale * (v ? choice.offset2 : choice.offset1);
  }
  // Must come after the sizes and spacings are set, since TilesMade works from them: ends of 1 and
  // 1, no spacings and a tile of 2 leave room for 5 tiles in a length of 12, which makes 15
  // copies.
  m.copies = source.tiles > 0
                 ? source.tiles
                 : TilesMade(m, BoundsOf(AllItems(source, choice.threePieces)).length(v));
  return m;
}

render::Scene ExtendAt(const ExtendSource& source, const ExtendChoice& choice, double length) {
  render::Scene scene;
  if (!CanPreview(source, choice)) return scene;
  const ExtendSpans spans = LayOutExtendable(MeasuresOf(source, choice), length);
  for (const Span& span : spans.middle) Place(source.middle, span, choice.vertical, scene);
  if (choice.threePieces) Place(*source.secondEnd, spans.secondEnd, choice.vertical, scene);
  Place(source.firstEnd, spans.firstEnd, choice.vertical, scene);
  return scene;
}

render::Scene ExtendPreview(const ExtendSource& source, const ExtendChoice& choice) {
  render::Scene preview;
  if (!CanPreview(source, choice)) return preview;
  const auto lengths = PreviewLengths(MeasuresOf(source, choice));
  // The squeezed shape lies half the shape's cross size away from the stretched one.
  const double step = 1.5 * BoundsOf(AllItems(source, choice.threePieces)).across(choice.vertical);
  for (int row = 0; row < 2; ++row) {
    // Negative spacings can bring the length below zero; it then stays at 0.
    render::Scene shape = ExtendAt(source, choice, std::max(lengths[row], 0.0));
    // Page y grows upwards, so a horizontal shape's second row needs a negative move to lie below.
    MoveAcross(shape, choice.vertical, choice.vertical ? row * step : -row * step);
    for (render::Item& item : shape.items) preview.items.push_back(std::move(item));
  }
  return preview;
}

}  // namespace dvn::stackwell
