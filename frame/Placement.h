#pragma once

class QWidget;

// Where pages and loading windows go on the screen.
namespace dvn::frame {

struct WizardState;

// PageTop = screen height / 2 - 2430 twips, PageLeft = screen width / 2 - 3300 twips, rounded.
void CentrePages(WizardState& state);
// Moves a loading window to the centre of the screen; the page position is left alone.
void CentreOnScreen(QWidget* window);

}  // namespace dvn::frame
