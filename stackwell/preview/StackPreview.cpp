/*
 * Builds the preview scene by copying the source's items at a fixed pitch, and reads the lengths
 * typed for it. The source's bounds give the pitch along the stack and the distance to the second
 * row, so both follow the shape's size.
 */
#include "stackwell/preview/StackPreview.h"

#include <QRegularExpression>
#include <algorithm>

#include "stackwell/preview/ItemBounds.h"

namespace dvn::stackwell {
namespace {

// Copies of the source moved by (dx, dy).
void AddCopy(render::Scene& scene, const std::vector<render::Item>& source, double dx, double dy) {
  for (render::Item item : source) {
    for (render::Point& p : item.points) {
      p.x += dx;
      p.y += dy;
    }
    scene.items.push_back(std::move(item));
  }
}

// `shown` copies along the axis from the source's place, `offset` across it.
void AddRow(render::Scene& scene, const std::vector<render::Item>& source, const Bounds& b,
            const PreviewLayout& layout, int shown, double offset) {
  // A source 2 long with spacing 0.5 gives a pitch of 2.5, so copies start at 0, 2.5 and 5.
  const double pitch = b.length(layout.vertical) + layout.spacing;
  for (int k = 0; k < shown; ++k) {
    const double along = k * pitch;
    const double across = offset + (k % 2 == 1 ? layout.scattering : 0);
    // Page y grows upwards, so in a horizontal stack a positive offset is negated to move the copy
    // down.
    if (layout.vertical)
      AddCopy(scene, source, across, along);
    else
      AddCopy(scene, source, along, -across);
  }
}

}  // namespace

render::Scene StackPreview(const std::vector<render::Item>& source, const PreviewLayout& layout) {
  render::Scene scene;
  if (source.empty()) return scene;
  const Bounds b = BoundsOf(source);
  // Keeps at least one copy and bounds the drawing work at 50 per row.
  const int count = std::clamp(layout.count, 1, 50);
  AddRow(scene, source, b, layout, count, 0);
  if (layout.variable) {
    AddRow(scene, source, b, layout, (count + 1) / 2,
           1.5 * b.across(layout.vertical) + layout.scattering);
  }
  return scene;
}

std::optional<double> PreviewLength(const QString& text, const QString& decimalSymbol) {
  QString number = text.trimmed();
  number.replace(decimalSymbol, ".");
  // A bare number and an inch mark are accepted too; "5." is not, as a digit must end the number.
  static const QRegularExpression pattern(R"(^(-?\d*\.?\d+)\s*(in\.?|cm|mm|pt|"|)$)",
                                          QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = pattern.match(number);
  if (!match.hasMatch()) return std::nullopt;
  const double value = match.captured(1).toDouble();
  const QString unit = match.captured(2).toLower();
  // Each divisor is the unit's count per inch, so "36 pt" gives 0.5.
  if (unit == "cm") return value / 2.54;
  if (unit == "mm") return value / 25.4;
  if (unit == "pt") return value / 72;
  return value;
}

}  // namespace dvn::stackwell
