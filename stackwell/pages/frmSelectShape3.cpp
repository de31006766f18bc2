#include "stackwell/pages/frmSelectShape3.h"

#include <QPushButton>

#include "stackwell/NumberedTexts.h"

namespace dvn::stackwell {

frmSelectShape3::frmSelectShape3(StackwellState& state, QWidget* parent)
    : SelectShapePage(state, "frmSelectShape3", PiecePage::Third, parent) {
  setDescription(state.ExtendAlignment == 1 ? Text(215) : Text(214));
  // Here the Next place holds a dead "Next >" and the Finish place the confirming cmdNext.
  const auto buttons = confirmButtons();
  buttons.cmdNext->setObjectName("cmdNxtDisabled");
  buttons.cmdFinish->setObjectName("cmdNext");
  preferButton(buttons.cmdFinish, buttons.cmdNext);
}

}  // namespace dvn::stackwell
