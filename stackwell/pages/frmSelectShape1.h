#pragma once

#include "stackwell/pages/SelectShapePage.h"

namespace dvn::stackwell {

// The first piece: the right (or top) end, or the shape of a stack.
class frmSelectShape1 : public SelectShapePage {
  Q_OBJECT
 public:
  explicit frmSelectShape1(StackwellState& state, QWidget* parent = nullptr);
};

}  // namespace dvn::stackwell
