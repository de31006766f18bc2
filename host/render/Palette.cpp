#include "Palette.h"

#include <array>
#include <cmath>

namespace dvn::render {
namespace {

constexpr Colour grey(int percent) {
  const auto level = static_cast<std::uint8_t>((255 * (100 - percent) + 50) / 100);
  return {level, level, level};
}

constexpr std::array<Colour, kPaletteSize> kPalette{{
    {0, 0, 0},        // Black
    {255, 255, 255},  // White
    {255, 0, 0},      // Red
    {0, 255, 0},      // Green
    {0, 0, 255},      // Blue
    {255, 255, 0},    // Yellow
    {255, 0, 255},    // Magenta
    {0, 255, 255},    // Cyan
    {128, 0, 0},      // Dark Red
    {0, 128, 0},      // Dark Green
    {0, 0, 128},      // Dark Blue
    {128, 128, 0},    // Dark Yellow
    {128, 0, 128},    // Dark Magenta
    {0, 128, 128},    // Dark Cyan
    {128, 128, 128},  // Grey
    grey(10),         // 10% Grey
    grey(20),         // 20% Grey
    grey(30),         // 30% Grey
    grey(40),         // 40% Grey
    grey(50),         // 50% Grey
    grey(60),         // 60% Grey
    grey(70),         // 70% Grey
    grey(80),         // 80% Grey
    grey(90),         // 90% Grey
}};

constexpr int kWhite = 1;

}  // namespace

Colour paletteColour(double index) {
  const double rounded = std::round(index);
  if (!(rounded >= 0 && rounded < kPaletteSize)) return kPalette[kWhite];
  return kPalette[static_cast<int>(rounded)];
}

}  // namespace dvn::render
