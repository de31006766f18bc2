#pragma once

#include "stackwell/pages/SelectShapePage.h"

namespace dvn::stackwell {

// The third piece: the left (or bottom) end; its Finish confirms the last piece.
class frmSelectShape3 : public SelectShapePage {
  Q_OBJECT
 public:
  explicit frmSelectShape3(StackwellState& state, QWidget* parent = nullptr);
};

}  // namespace dvn::stackwell
