/*
 * Sets up the second selection page: with ExtendShapeType 1 a third piece follows, so Next
 * confirms; otherwise this piece is the last and Finish confirms.
 */
#include "stackwell/pages/frmSelectShape2.h"

#include "stackwell/NumberedTexts.h"

namespace dvn::stackwell {

frmSelectShape2::frmSelectShape2(StackwellState& state, QWidget* parent)
    : SelectShapePage(state, "frmSelectShape2", PiecePage::Second, parent) {
  const auto buttons = confirmButtons();
  if (state.ExtendShapeType == 1) {
    setDescription(Text(213));
    preferButton(buttons.cmdNext, buttons.cmdFinish);
  } else {
    setDescription(Text(212));
    preferButton(buttons.cmdFinish, buttons.cmdNext);
  }
}

}  // namespace dvn::stackwell
