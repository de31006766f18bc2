/*
 * Computes centred positions from the primary screen, in twips for the wizard's pages and in
 * pixels for a window.
 */
#include "frame/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "frame/Twips.h"
#include "frame/WizardState.h"

namespace dvn::frame {
namespace {

QRect screenRect() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen the empty rectangle has zero width and height, so the callers still compute a
  // position.
  return screen ? screen->geometry() : QRect();
}

}  // namespace

void CentrePages(WizardState& state) {
  const QRect screen = screenRect();
  const double heightTwips = PixelsToTwips(screen.height());
  const double widthTwips = PixelsToTwips(screen.width());
  // A height of 16200 twips gives 8100 - 2430 = 5670.
  state.PageTop = static_cast<std::int16_t>(std::lround(heightTwips / 2 - 2430));
  state.PageLeft = static_cast<std::int16_t>(std::lround(widthTwips / 2 - 3300));
}

void CentreOnScreen(QWidget* window) {
  const QRect screen = screenRect();
  const QSize size = window->frameGeometry().size();
  window->move(screen.x() + (screen.width() - size.width()) / 2,
               screen.y() + (screen.height() - size.height()) / 2);
}

}  // namespace dvn::frame
