#pragma once

#include <QRect>

// Twips (1440 per inch) to pixels and back, with the primary screen's logical DPI.
namespace dvn::frame {

int TwipsToPixels(double twips);
int PixelsToTwips(int pixels);  // rounded to whole twips
// A widget rectangle given in twips, as the page tables give them.
QRect TwipsRect(int left, int top, int width, int height);

}  // namespace dvn::frame
