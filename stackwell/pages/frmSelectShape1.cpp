/*
 * Sets up the first selection page by ShapeKind: kind 1 goes on through Next to another piece,
 * with a prompt chosen by alignment, while any other kind ends here through Finish.
 */
#include "stackwell/pages/frmSelectShape1.h"

#include "stackwell/NumberedTexts.h"

namespace dvn::stackwell {

frmSelectShape1::frmSelectShape1(StackwellState& state, QWidget* parent)
    : SelectShapePage(state, "frmSelectShape1", PiecePage::First, parent) {
  const auto buttons = confirmButtons();
  if (state.ShapeKind == 1) {
    setDescription(state.ExtendAlignment == 1 ? Text(210) : Text(211));
    preferButton(buttons.cmdNext, buttons.cmdFinish);
  } else {
    setDescription(Text(209));
    preferButton(buttons.cmdFinish, buttons.cmdNext);
  }
}

}  // namespace dvn::stackwell
