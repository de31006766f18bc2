#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "host/render/Scene.h"

// The picture of a stack before it is built: the source's paint items, repeated as the stack
// will place them.
namespace dvn::stackwell {

struct PreviewLayout {
  int count = 4;
  double spacing = 0;     // inches
  double scattering = 0;  // inches, odd copies across the axis
  bool vertical = false;
  bool variable = false;
};

// One row of `count` copies; a variable-count stack gets a second row below it (or beside it),
// squeezed to the length that shows half of them, rounded up.
render::Scene StackPreview(const std::vector<render::Item>& source, const PreviewLayout& layout);

// A length box's text in inches for the picture: its leading number with "in.", "cm", "mm" or
// "pt" after it, or none for inches. Nothing for any other text.
std::optional<double> PreviewLength(const QString& text, const QString& decimalSymbol);

}  // namespace dvn::stackwell
