#pragma once

#include <cstdint>

namespace dvn::render {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Colour&) const = default;
};

inline constexpr int kPaletteSize = 24;

// FillForegnd's palette: Black, White, Red, Green, Blue, Yellow, Magenta, Cyan, the six dark
// colours, Grey, then 10% to 90% Grey. The index is rounded; one outside the palette is White.
Colour paletteColour(double index);

}  // namespace dvn::render
