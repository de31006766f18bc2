/*
 * Scales lengths between twips and pixels by the primary screen's logical DPI, looked up anew at
 * each call.
 */
#include "frame/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace dvn::frame {
namespace {

constexpr double kTwipsPerInch = 1440.0;

double logicalDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInch() : 96.0;
}

}  // namespace

int TwipsToPixels(double twips) {
  // At 96 DPI, 1440 twips give 96 pixels, and 100 twips give 6.67, rounded to 7.
  return static_cast<int>(std::lround(twips * logicalDpi() / kTwipsPerInch));
}

int PixelsToTwips(int pixels) {
  return static_cast<int>(std::lround(pixels * kTwipsPerInch / logicalDpi()));
}

QRect TwipsRect(int left, int top, int width, int height) {
  // The four values round separately, so the right edge can differ by a pixel from converting left
  // + width.
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
               TwipsToPixels(height));
}

}  // namespace dvn::frame
